// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/controls.h"

#include <windowsx.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace win32 {

// Builds a window's child controls from the rows of a form and keeps each handle at its row's
// index. The constructor of Controls creates them group by group in tab order, yet name lookup,
// command ids and group showing all go by that row index. Labels are fitted to their text both
// there and in SetText, which measures with the font the label holds at the time. The form and the
// Fonts are only borrowed, so both must outlive the controls.
std::string TextOf(HWND window) {
  // One character more than the length, as GetWindowTextW writes a terminator too: "abc" takes 4,
  // returns 3, and the resize drops the rest.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  const int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<std::size_t>(length));
  return Utf8(text);
}

namespace {

bool IsLabel(HWND control) {
  wchar_t kind[16];
  GetClassNameW(control, kind, 16);
  // Compared without regard to case: StyleOf asks for "STATIC", the system may report "Static".
  return lstrcmpiW(kind, L"Static") == 0;
}

void FitToText(HWND label) {
  const std::wstring text = Wide(TextOf(label));
  HDC dc = GetDC(label);
  // A fresh device context holds the system font, so the label's own must be selected or the width
  // would be that of other glyphs. The old one goes back before the release.
  const HGDIOBJ old = SelectObject(dc, GetWindowFont(label));
  SIZE size{0, 0};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(label, dc);
  SetWindowPos(label, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HFONT MakeFont(int height, bool bold) {
  // A negative height asks for the height of the characters; a positive one would count the
  // internal leading in and give smaller letters.
  return CreateFontW(-height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                     L"MS Sans Serif");
}

struct Made {
  const wchar_t* windowClass;
  DWORD style;
  DWORD exStyle;
};

Made StyleOf(const forms::Control& row) {
  // Clipped by the siblings above: where a rectangle reaches under a
  // neighbour's (the divider dialog's check boxes run 9 px into the threshold
  // fields beside them), the one above shows whole and the one below does not
  // paint its background over it, whichever of them paints last.
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  switch (row.kind) {
    case forms::Kind::Group: return {L"BUTTON", kChild | BS_GROUPBOX, 0};
    case forms::Kind::Label: return {L"STATIC", kChild | SS_LEFT | SS_NOPREFIX, 0};
    case forms::Kind::Edit: return {L"EDIT", kChild | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case forms::Kind::Display: return {L"EDIT", kChild | WS_DISABLED | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case forms::Kind::List:
      return {L"COMBOBOX", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0};
    case forms::Kind::Button: return {L"BUTTON", kChild | WS_TABSTOP | BS_PUSHBUTTON, 0};
    case forms::Kind::CheckBox: return {L"BUTTON", kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 0};
  }
  // Reached only by a kind without a case above.
  return {L"STATIC", kChild, 0};
}

// The list's dropped part below its field.
constexpr int kDroppedHeight = 120;

}  // namespace

void SetText(HWND control, std::string_view utf8) {
  // The text goes in first, since FitToText reads it back from the window.
  SetWindowTextW(control, Wide(utf8).c_str());
  if (IsLabel(control)) FitToText(control);
}

// The order of the four must match the numeric values of forms::Font, which operator() uses as the
// index.
Fonts::Fonts(Scale scale)
    : scale_(scale),
      fonts_{MakeFont(scale(11), false), MakeFont(scale(16), false), MakeFont(scale(16), true),
             MakeFont(scale(11), true)} {}

// A window given a font does not own it, so the windows must be gone or hold other fonts by now.
Fonts::~Fonts() {
  for (HFONT font : fonts_) DeleteObject(font);
}

Controls::Controls(HWND window, const forms::Form& form, const Fonts& fonts)
    : window_(window), form_(form), handles_(form.controls.size(), nullptr) {
  const Scale scale = fonts.scale();
  const auto key = [](const forms::Control& row) {
    // Rows without a tab position sort last, and the stable sort keeps them in table order: tabs
    // 2, none, 1 are created as rows 2, 0, 1.
    return row.tab == forms::kNoTab ? std::numeric_limits<int>::max() : row.tab;
  };
  // The parent's controls by tab position, each group's right after the group.
  const auto build = [&](auto& self, std::string_view parent, POINT origin) -> void {
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < form.controls.size(); ++i)
      if (form.controls[i].parent == parent) rows.push_back(i);
    std::stable_sort(rows.begin(), rows.end(),
                     [&](std::size_t a, std::size_t b) { return key(form.controls[a]) < key(form.controls[b]); });
    for (const std::size_t i : rows) {
      const forms::Control& row = form.controls[i];
      const Made made = StyleOf(row);
      // The group's origin is added in table units and the sum scaled once: left 8 in a group at
      // left 100 is scaled from 108.
      const forms::Place at =
          scale({origin.x + row.place.left, origin.y + row.place.top, row.place.width, row.place.height});
      // A combo box's window height covers the dropped list too; with the field's height alone
      // there would be no room for the items.
      const int height = row.kind == forms::Kind::List ? at.height + scale(kDroppedHeight) : at.height;
      HWND control = CreateWindowExW(made.exStyle, made.windowClass, Wide(row.text).c_str(), made.style, at.left,
                                     at.top, at.width, height,
                                     window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstId + i)),
                                     GetModuleHandleW(nullptr), nullptr);
      handles_[i] = control;
      // Set before FitToText, which measures with it. A Display row is bold whatever font its row
      // names.
      SetWindowFont(control, fonts(row.kind == forms::Kind::Display ? forms::Font::Bold : row.font), FALSE);
      if (row.kind == forms::Kind::Label) FitToText(control);
      if (row.kind == forms::Kind::Edit && row.typingLimit != forms::kNoLimit) Edit_LimitText(control, row.typingLimit);
      if (row.kind == forms::Kind::List) {
        // The items come before the selection, which is an index into them.
        for (std::string_view item : row.items) ComboBox_AddString(control, Wide(item).c_str());
        ComboBox_SetCurSel(control, row.selected);
        if (row.typingLimit != forms::kNoLimit) ComboBox_LimitText(control, row.typingLimit);
        // The field's height, its borders included, as the table gives it.
        SendMessageW(control, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), at.height - 6);
      }
      if (row.kind == forms::Kind::CheckBox) Button_SetCheck(control, row.checked ? BST_CHECKED : BST_UNCHECKED);
      // The origin passed down stays unscaled, or nested controls would be scaled twice.
      if (row.kind == forms::Kind::Group) self(self, row.name, {origin.x + row.place.left, origin.y + row.place.top});
    }
  };
  // Starts from the rows without a parent. Others are reached only through their group's row, and
  // a row never reached keeps a null handle.
  build(build, {}, {0, 0});
  // A second pass, because ShowGroup needs the handles of the group's controls, which come after
  // the group itself.
  for (std::size_t i = 0; i < form.controls.size(); ++i) {
    if (form.controls[i].kind != forms::Kind::Group) continue;
    // Beneath everything, or it would clip away the controls it frames; the
    // Tab order, which skips group boxes, stays the creation order.
    SetWindowPos(handles_[i], HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (form.controls[i].hidden) ShowGroup(form.controls[i].name, false);
  }
}

HWND Controls::operator[](std::string_view name) const {
  // The first row of that name wins; an unknown name throws, unlike an unknown id in RowOf.
  for (std::size_t i = 0; i < handles_.size(); ++i)
    if (form_.controls[i].name == name) return handles_[i];
  throw std::logic_error("no control " + std::string(name));
}

const forms::Control* Controls::RowOf(int id) const {
  // With 5 rows the ids 100 to 104 pass. The lower bound is tested first, so the cast never sees a
  // negative number.
  if (id < kFirstId || static_cast<std::size_t>(id - kFirstId) >= form_.controls.size()) return nullptr;
  return &form_.controls[static_cast<std::size_t>(id - kFirstId)];
}

void Controls::ShowGroup(std::string_view group, bool shown) const {
  for (std::size_t i = 0; i < handles_.size(); ++i) {
    const forms::Control& row = form_.controls[i];
    // One level only: the controls inside a nested group name that group as parent and are left as
    // they are.
    if (row.name != group && row.parent != group) continue;
    ShowWindow(handles_[i], shown ? SW_SHOWNA : SW_HIDE);
    EnableWindow(handles_[i], shown);
  }
}

SIZE OuterSize(HWND window, int clientWidth, int clientHeight) {
  RECT rect{0, 0, clientWidth, clientHeight};
  AdjustWindowRectEx(&rect, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)));
  // The adjusted rectangle starts at negative coordinates, so the size is a difference: -3 to 203
  // gives 206 for a client width of 200.
  return {rect.right - rect.left, rect.bottom - rect.top};
}

void SetClientSize(HWND window, int clientWidth, int clientHeight) {
  const SIZE outer = OuterSize(window, clientWidth, clientHeight);
  SetWindowPos(window, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, HICON icon) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = procedure;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  // A system brush, owned by Windows and not to be deleted.
  wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  wc.hIcon = icon;
  wc.lpszClassName = name;
  RegisterClassExW(&wc);
}

}  // namespace win32
