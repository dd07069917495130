// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/main.h"

#include <windowsx.h>

#include <string>

#include "forms/main_form.h"
#include "win32/dialog.h"
#include "win32/fade.h"

namespace win32 {

namespace {

constexpr wchar_t kClass[] = L"TFRMquirvantor";
constexpr UINT_PTR kTimer1 = 1;
constexpr UINT kTimer1Interval = 2000;
// Posted when a list closes, so that its pick has been made by then.
constexpr UINT kCloseUp = WM_APP + 1;
// Sent by a conversion pair's field, by its id, after a click into it has
// focused it.
constexpr UINT kFieldClicked = WM_APP + 2;
constexpr wchar_t kOldProc[] = L"quirvantor.proc";

constexpr std::string_view kPairFields[] = {"EDITmhz", "EDITrating", "EDITcfm", "EDITmmmh"};

HWND CreateMainWindow(void* self, const Fonts& fonts) {
  const forms::Form& form = forms::MainForm();
  const Scale scale = fonts.scale();
  HWND window = CreateWindowExW(0, kClass, Wide(form.caption).c_str(), kMainStyle, scale(form.design.left),
                                scale(form.design.top), 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), self);
  SetWindowFont(window, fonts(forms::Font::Normal), FALSE);
  SetClientSize(window, scale(form.client.width), scale(form.client.height));
  return window;
}

}  // namespace

void TFRMquirvantor::Register() {
  RegisterWindowClass(kClass, WindowProc, LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1)));
}

// The exit sequence ends the process at once: no destructor and no message
// runs after the last fade.
TFRMquirvantor::TFRMquirvantor(MarkSource systemMark, const Fonts& fonts, const AccessibleNames& names)
    : window_(CreateMainWindow(this, fonts)),
      controls_(window_, forms::MainForm(), fonts),
      view_(window_, controls_, names, kTimer1, [] { ExitProcess(0); }),
      behaviour_(view_, std::move(systemMark), ProgramBoxCaption()) {
  subclassPairFields();
  SetTimer(window_, kTimer1, kTimer1Interval, nullptr);
  ready_ = true;
}

TFRMquirvantor::~TFRMquirvantor() { DestroyWindow(window_); }

void TFRMquirvantor::subclassPairFields() {
  for (const std::string_view name : kPairFields) {
    HWND edit = controls_[name];
    SetPropW(edit, kOldProc, reinterpret_cast<HANDLE>(GetWindowLongPtrW(edit, GWLP_WNDPROC)));
    SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FieldProc));
  }
}

LRESULT CALLBACK TFRMquirvantor::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) StoreSelf(window, lParam);
  TFRMquirvantor* self = Self<TFRMquirvantor>(window);
  if (!self || !self->ready_) return DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    HANDLE_MSG(window, WM_COMMAND, OnCommand);
    HANDLE_MSG(window, WM_ACTIVATE, OnActivate);
    HANDLE_MSG(window, WM_TIMER, OnTimer);
    HANDLE_MSG(window, WM_CLOSE, OnClose);
    HANDLE_MSG(window, WM_CTLCOLOREDIT, OnCtlColorEdit);
    HANDLE_MSG(window, WM_CTLCOLORSTATIC, OnCtlColorStatic);
    case WM_SETTINGCHANGE:
      self->behaviour_.SettingsChanged();
      return 0;
    case kCloseUp:
      self->behaviour_.CloseUp(self->controls_.NameOf(static_cast<int>(wParam)));
      return 0;
    case kFieldClicked:
      self->behaviour_.Click(self->controls_.NameOf(static_cast<int>(wParam)));
      return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}

LRESULT CALLBACK TFRMquirvantor::FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto old = reinterpret_cast<WNDPROC>(GetPropW(field, kOldProc));
  const LRESULT result = CallWindowProcW(old, field, message, wParam, lParam);
  // Every click into the field, also when it has the focus already, after
  // the focus has moved and the field left has converted.
  if (message == WM_LBUTTONDOWN) SendMessageW(GetParent(field), kFieldClicked, GetDlgCtrlID(field), 0);
  return result;
}

void TFRMquirvantor::OnCommand(HWND window, int id, HWND control, UINT code) {
  TFRMquirvantor* self = Self<TFRMquirvantor>(window);
  const std::string_view name = self->controls_.NameOf(id);
  if (name.empty()) return;  // IDOK and IDCANCEL: no button is a default or cancel button
  behaviour::TFRMquirvantor& behaviour = self->behaviour_;
  switch (code) {
    case BN_CLICKED: behaviour.Click(name); break;
    case EN_KILLFOCUS: {
      // Only when the focus moves on within this window.
      HWND focus = GetFocus();
      if (focus && IsChild(window, focus)) behaviour.Exit(name);
      break;
    }
    case CBN_EDITCHANGE: behaviour.Typed(name, TextOf(control)); break;
    case CBN_SELCHANGE: behaviour.Picked(name, ComboBox_GetCurSel(control)); break;
    case CBN_CLOSEUP: PostMessageW(window, kCloseUp, static_cast<WPARAM>(id), 0); break;
    default: break;
  }
}

void TFRMquirvantor::OnActivate(HWND window, UINT state, HWND, BOOL) {
  TFRMquirvantor* self = Self<TFRMquirvantor>(window);
  if (state == WA_INACTIVE) {
    HWND focus = GetFocus();
    if (focus && IsChild(window, focus)) self->focus_ = focus;
    return;
  }
  self->behaviour_.FormActivate();
  // The focus back where it was, after a box or a dialog too.
  SetFocus(self->focus_ ? self->focus_ : GetNextDlgTabItem(window, nullptr, FALSE));
}

void TFRMquirvantor::OnTimer(HWND window, UINT id) {
  if (id == kTimer1) Self<TFRMquirvantor>(window)->behaviour_.Timer1Timer();
}

void TFRMquirvantor::OnClose(HWND window) {
  // A close request, from the taskbar for one, ends the program the program's own way.
  Self<TFRMquirvantor>(window)->behaviour_.CloseRequest();
}

HBRUSH TFRMquirvantor::OnCtlColorEdit(HWND window, HDC dc, HWND control, int) {
  const MainWindowView::Look* look = Self<TFRMquirvantor>(window)->view_.lookOf(control);
  if (!look) return FORWARD_WM_CTLCOLOREDIT(window, dc, control, DefWindowProcW);
  SetTextColor(dc, look->greyText ? RGB(128, 128, 128) : RGB(0, 0, 0));
  SetBkColor(dc, look->blackBackground ? RGB(0, 0, 0) : GetSysColor(COLOR_WINDOW));
  return look->blackBackground ? GetStockBrush(BLACK_BRUSH) : GetSysColorBrush(COLOR_WINDOW);
}

HBRUSH TFRMquirvantor::OnCtlColorStatic(HWND window, HDC dc, HWND control, int) {
  // Display fields: disabled edits, black, their text in the disabled colour.
  const forms::Control* row = Self<TFRMquirvantor>(window)->controls_.RowOf(GetDlgCtrlID(control));
  if (row && row->kind == forms::Kind::Display) {
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    SetBkColor(dc, RGB(0, 0, 0));
    return GetStockBrush(BLACK_BRUSH);
  }
  return FORWARD_WM_CTLCOLORSTATIC(window, dc, control, DefWindowProcW);
}

}  // namespace win32
