// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/main.h"

#include <windowsx.h>

#include <string>
#include <vector>

#include "forms/main_form.h"
#include "groups/conversions.h"
#include "groups/ram.h"
#include "win32/about.h"
#include "win32/accessible.h"
#include "win32/fade.h"
#include "win32/guard.h"
#include "win32/teiler.h"

namespace win32 {

namespace {

constexpr wchar_t kClass[] = L"TFRMquirvantor";
constexpr UINT_PTR kTimer1 = 1;
constexpr UINT kTimer1Interval = 2000;
// Posted when a list closes, so that its pick has been made by then.
constexpr UINT kCloseUp = WM_APP + 1;
// Sent by a conversion pair's field after a click into it has focused it.
constexpr UINT kFieldClicked = WM_APP + 2;
constexpr wchar_t kOldProc[] = L"quirvantor.proc";

constexpr groups::Field kPairFields[] = {groups::Field::EDITmhz, groups::Field::EDITrating, groups::Field::EDITcfm,
                                         groups::Field::EDITmmmh};

}  // namespace

void TFRMquirvantor::Register() {
  RegisterWindowClass(kClass, WindowProc, LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1)));
}

// The exit sequence ends the process at once: no destructor and no message
// runs after the last fade.
TFRMquirvantor::TFRMquirvantor(MarkSource systemMark, const Fonts& fonts, const AccessibleNames& names)
    : names_(names),
      markSource_(std::move(systemMark)), exitAction_([] { ExitProcess(0); }), systemMark_(markSource_()) {
  const forms::Form& form = forms::MainForm();
  const Scale scale = fonts.scale();
  window_ = CreateWindowExW(0, kClass, Wide(form.caption).c_str(), kMainStyle, scale(form.design.left),
                            scale(form.design.top), 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), this);
  SetWindowFont(window_, fonts(forms::Font::Normal), FALSE);
  SetClientSize(window_, scale(form.client.width), scale(form.client.height));
  controls_.emplace(window_, form, fonts);
  const Controls& c = *controls_;
  BTNbeenden = c["BTNbeenden"];
  BTNabout = c["BTNabout"];
  BTNumrechnen = c["BTNumrechnen"];
  BTNrechnen = c["BTNrechnen"];
  BTNteiler = c["BTNteiler"];
  EDITns = c["EDITns"];
  COBram = c["COBram"];
  COBfsb = c["COBfsb"];
  COBcputyp = c["COBcputyp"];
  EDITmulti = c["EDITmulti"];
  EDITvcore = c["EDITvcore"];
  EDITmhz = c["EDITmhz"];
  for (std::size_t i = 0; i < written_.size(); ++i) written_[i] = c[groups::NameOf(static_cast<groups::Field>(i))];
  selectedRam_ = ComboBox_GetCurSel(COBram);
  selectedCputyp_ = ComboBox_GetCurSel(COBcputyp);
  for (const groups::Field field : kPairFields) {
    HWND edit = written_[static_cast<std::size_t>(field)];
    SetPropW(edit, kOldProc, reinterpret_cast<HANDLE>(GetWindowLongPtrW(edit, GWLP_WNDPROC)));
    SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FieldProc));
  }
  SetTimer(window_, kTimer1, kTimer1Interval, nullptr);
}

TFRMquirvantor::~TFRMquirvantor() { DestroyWindow(window_); }

void TFRMquirvantor::attachDialogs(TFRMabout* about, TFRMteiler* teiler) {
  about_ = about;
  teiler_ = teiler;
}

LRESULT CALLBACK TFRMquirvantor::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) StoreSelf(window, lParam);
  TFRMquirvantor* self = Self<TFRMquirvantor>(window);
  if (!self || !self->controls_) return DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    HANDLE_MSG(window, WM_COMMAND, OnCommand);
    HANDLE_MSG(window, WM_ACTIVATE, OnActivate);
    HANDLE_MSG(window, WM_TIMER, OnTimer);
    HANDLE_MSG(window, WM_CLOSE, OnClose);
    HANDLE_MSG(window, WM_CTLCOLOREDIT, OnCtlColorEdit);
    HANDLE_MSG(window, WM_CTLCOLORSTATIC, OnCtlColorStatic);
    case WM_SETTINGCHANGE:
      // The mark in force follows the system; the language stays as the start-up step chose it.
      Guarded(window, [self] { self->systemMark_ = self->markSource_(); });
      return 0;
    case kCloseUp:
      Guarded(window, [self] { self->COBcputypCloseUp(); });
      return 0;
    case kFieldClicked:
      Guarded(window, [self, wParam] { self->EDITClick(static_cast<groups::Field>(wParam)); });
      return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}

LRESULT CALLBACK TFRMquirvantor::FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto old = reinterpret_cast<WNDPROC>(GetPropW(field, kOldProc));
  const LRESULT result = CallWindowProcW(old, field, message, wParam, lParam);
  // Every click into the field, also when it has the focus already, after
  // the focus has moved and the field left has converted.
  if (message == WM_LBUTTONDOWN) {
    HWND window = GetParent(field);
    TFRMquirvantor* self = Self<TFRMquirvantor>(window);
    for (std::size_t i = 0; i < self->written_.size(); ++i)
      if (self->written_[i] == field) SendMessageW(window, kFieldClicked, i, 0);
  }
  return result;
}

void TFRMquirvantor::OnCommand(HWND window, int id, HWND control, UINT code) {
  TFRMquirvantor* self = Self<TFRMquirvantor>(window);
  if (id < kFirstId) return;  // IDOK and IDCANCEL: no button is a default or cancel button
  if (code == BN_CLICKED) {
    if (control == self->BTNbeenden) Guarded(window, [self] { self->BTNbeendenClick(); });
    if (control == self->BTNumrechnen) Guarded(window, [self] { self->BTNumrechnenClick(); });
    if (control == self->BTNrechnen) Guarded(window, [self] { self->BTNrechnenClick(); });
    if (control == self->BTNteiler) Guarded(window, [self] { ShowDialogCentred(*self->teiler_); });
    if (control == self->BTNabout) Guarded(window, [self] { ShowDialogCentred(*self->about_); });
    // Button1 and BTNrating have no handler: a click takes the focus off the
    // field, whose exit converts.
  } else if (code == EN_KILLFOCUS) {
    for (const groups::Field field : kPairFields)
      if (control == self->written_[static_cast<std::size_t>(field)])
        Guarded(window, [self, field] { self->EDITExit(field); });
  } else if (code == CBN_EDITCHANGE) {
    Guarded(window, [self, control] { self->listEdited(control); });
  } else if (code == CBN_SELCHANGE) {
    Guarded(window, [self, control] { self->listPicked(control); });
  } else if (code == CBN_CLOSEUP && control == self->COBcputyp) {
    PostMessageW(window, kCloseUp, 0, 0);
  }
}

void TFRMquirvantor::OnActivate(HWND window, UINT state, HWND, BOOL) {
  TFRMquirvantor* self = Self<TFRMquirvantor>(window);
  if (state == WA_INACTIVE) {
    HWND focus = GetFocus();
    if (focus && IsChild(window, focus)) self->focus_ = focus;
    return;
  }
  Guarded(window, [self] { self->FormActivate(); });
  // The focus back where it was, after a box or a dialog too.
  SetFocus(self->focus_ ? self->focus_ : GetNextDlgTabItem(window, nullptr, FALSE));
}

void TFRMquirvantor::OnTimer(HWND window, UINT id) {
  TFRMquirvantor* self = Self<TFRMquirvantor>(window);
  if (id == kTimer1) Guarded(window, [self] { self->Timer1Timer(); });
}

void TFRMquirvantor::OnClose(HWND window) {
  // A close request, from the taskbar for one, ends the program the program's own way.
  TFRMquirvantor* self = Self<TFRMquirvantor>(window);
  Guarded(window, [self] { self->BTNbeendenClick(); });
}

TFRMquirvantor::Look* TFRMquirvantor::lookOf(HWND control) {
  for (const groups::Field field : kPairFields)
    if (written_[static_cast<std::size_t>(field)] == control) return &looks_[static_cast<std::size_t>(field)];
  return nullptr;
}

HBRUSH TFRMquirvantor::OnCtlColorEdit(HWND window, HDC dc, HWND control, int type) {
  const Look* look = Self<TFRMquirvantor>(window)->lookOf(control);
  if (!look) return FORWARD_WM_CTLCOLOREDIT(window, dc, control, DefWindowProcW);
  SetTextColor(dc, look->greyText ? RGB(128, 128, 128) : RGB(0, 0, 0));
  SetBkColor(dc, look->blackBackground ? RGB(0, 0, 0) : GetSysColor(COLOR_WINDOW));
  (void)type;
  return look->blackBackground ? GetStockBrush(BLACK_BRUSH) : GetSysColorBrush(COLOR_WINDOW);
}

HBRUSH TFRMquirvantor::OnCtlColorStatic(HWND window, HDC dc, HWND control, int) {
  // Display fields: disabled edits, black, their text in the disabled colour.
  TFRMquirvantor* self = Self<TFRMquirvantor>(window);
  const int id = GetDlgCtrlID(control);
  if (id >= kFirstId && self->controls().RowOf(id).kind == forms::Kind::Display) {
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    SetBkColor(dc, RGB(0, 0, 0));
    return GetStockBrush(BLACK_BRUSH);
  }
  return FORWARD_WM_CTLCOLORSTATIC(window, dc, control, DefWindowProcW);
}

numtext::Reading TFRMquirvantor::reading() {
  return {DecimalComma, systemMark_, [this](std::string_view message) { ShowPlainMessage(window_, message); }};
}

groups::Sink TFRMquirvantor::sink() {
  return [this](groups::Field field, std::string text) { SetText(written_[static_cast<std::size_t>(field)], text); };
}

void TFRMquirvantor::FormActivate() {
  if (started_) return;
  started_ = true;
  DecimalComma = numtext::ProbeDecimalComma(systemMark_);
  ApplyLanguage();
  refillFsb();
}

void TFRMquirvantor::ApplyLanguage() {
  const forms::Language language{DecimalComma};
  SetText(window_, language(forms::kTitle));
  controls().ApplyTexts(forms::MainTexts(), language);
  names_.Apply(controls(), forms::MainAccessibleNames(), language);
  if (about_) about_->ApplyLanguage(language);
  if (teiler_) teiler_->ApplyLanguage(language);
}

void TFRMquirvantor::refillFsb() {
  ComboBox_ResetContent(COBfsb);
  const std::array<std::string, 4> items = forms::FsbItems(DecimalComma);
  for (const std::string& item : items) ComboBox_AddString(COBfsb, Wide(item).c_str());
  SetText(COBfsb, items[forms::kFsbShown]);
}

void TFRMquirvantor::Timer1Timer() {
  SetText(window_, forms::BlinkedCaption(TextOf(window_), forms::Language{DecimalComma}));
}

void TFRMquirvantor::BTNbeendenClick() {
  // Disabling takes the focus off a field: its exit must convert nothing now.
  ending_ = true;
  EnableWindow(window_, FALSE);
  KillTimer(window_, kTimer1);
  SetText(window_, forms::kExitCaption);
  SetWindowLongPtrW(window_, GWL_EXSTYLE, GetWindowLongPtrW(window_, GWL_EXSTYLE) | WS_EX_LAYERED);
  SetOpacity(window_, 255);
  FadeOut(window_);
  exitAction_();
}

void TFRMquirvantor::BTNumrechnenClick() { groups::Ram(TextOf(EDITns), selectedRam_, reading(), sink()); }

void TFRMquirvantor::BTNrechnenClick() {
  const std::string multi = TextOf(EDITmulti);
  const std::string mhz = TextOf(EDITmhz);
  const std::string fsb = TextOf(COBfsb);
  const std::string vcore = TextOf(EDITvcore);
  groups::Cpu({multi, mhz, fsb, vcore}, teiler_->settings(), processor_, reading(), sink());
}

void TFRMquirvantor::COBcputypCloseUp() {
  groups::ProcessorCloseUp(selectedCputyp_, processor_, DecimalComma, sink());
}

void TFRMquirvantor::EDITClick(groups::Field field) {
  const std::size_t input = static_cast<std::size_t>(field);
  const std::size_t output = static_cast<std::size_t>(groups::Partner(field));
  looks_[input] = {false, false};
  looks_[output] = {true, true};
  Edit_LimitText(written_[output], 0);
  SetText(written_[input], "");
  SetText(written_[output], "");
  InvalidateRect(written_[input], nullptr, TRUE);
  InvalidateRect(written_[output], nullptr, TRUE);
}

void TFRMquirvantor::EDITExit(groups::Field field) {
  // Only when the focus moves on within this window.
  HWND focus = GetFocus();
  if (ending_ || !focus || !IsChild(window_, focus)) return;
  groups::Leave(field, TextOf(written_[static_cast<std::size_t>(field)]), reading(), sink());
}

void TFRMquirvantor::listEdited(HWND list) {
  std::vector<std::string> items;
  for (int i = 0; i < ComboBox_GetCount(list); ++i) {
    std::wstring item(static_cast<std::size_t>(ComboBox_GetLBTextLen(list, i)) + 1, L'\0');
    ComboBox_GetLBText(list, i, item.data());
    item.resize(item.size() - 1);
    items.push_back(Utf8(item));
  }
  const std::vector<std::string_view> views(items.begin(), items.end());
  const int selected = forms::ItemIndex(views, TextOf(list));
  if (list == COBram) selectedRam_ = selected;
  if (list == COBcputyp) selectedCputyp_ = selected;
}

void TFRMquirvantor::listPicked(HWND list) {
  if (list == COBram) selectedRam_ = ComboBox_GetCurSel(list);
  if (list == COBcputyp) selectedCputyp_ = ComboBox_GetCurSel(list);
}

}  // namespace win32
