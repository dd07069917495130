// SPDX-License-Identifier: GPL-3.0-or-later
// The program's three Win32 windows as bare controls: the main window at its
// client size with as many group boxes, labels, edit fields, lists and
// buttons, the About and divider dialogs created hidden beside it, the same
// window styles and fonts, and none of the program's own code. Its start-up
// under Wine is what Wine alone costs for such a window, the yardstick that
// bench_wine_startup holds the program against.
#include <windows.h>

#include <initializer_list>

namespace {

// Builds three top-level windows from stock controls, shows the main one and pumps messages until
// it is closed. The control helpers go through Make and the windows through TopLevel, and both
// take their fonts from gFonts. The order in wWinMain therefore matters: the class is registered
// and the fonts are made before any window, and the main window comes before the dialogs it owns.
enum Font { kNormal, kLarge, kLargeBold, kBold };

// Indexed by Font. A control goes on using the handle it got with WM_SETFONT, so a font must
// outlive the controls that show it.
HFONT gFonts[4];

void MakeFonts() {
  const auto make = [](int height, bool bold) {
    // A negative height asks for that character height; a positive one would be taken as the cell
    // height, which includes internal leading.
    return CreateFontW(-height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                       L"MS Sans Serif");
  };
  gFonts[kNormal] = make(11, false);
  gFonts[kLarge] = make(16, false);
  gFonts[kLargeBold] = make(16, true);
  gFonts[kBold] = make(11, true);
}

// WS_CLIPSIBLINGS keeps a group box from painting over the controls that overlap it.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

// The right and bottom of at are passed on as width and height, so a true rectangle with far edges
// would give a control of the wrong size.
HWND Make(HWND parent, const wchar_t* kind, const wchar_t* text, DWORD style, DWORD exStyle, RECT at, Font font) {
  HWND control = CreateWindowExW(exStyle, kind, text, kChild | style, at.left, at.top, at.right, at.bottom, parent,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
  // Without this message a control draws in the system font. FALSE asks for no immediate redraw.
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(gFonts[font]), FALSE);
  return control;
}

void Group(HWND parent, const wchar_t* text, RECT at) {
  HWND group = Make(parent, L"BUTTON", text, BS_GROUPBOX, 0, at, kNormal);
  // Puts the frame beneath its sibling controls in the z-order without moving, resizing or
  // activating it.
  SetWindowPos(group, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// A label as wide as its text, as a form's labels are.
void Label(HWND parent, int x, int y, const wchar_t* text, Font font = kNormal) {
  // Created with no size, because the width is known only once the text has been measured.
  HWND label = Make(parent, L"STATIC", text, SS_LEFT | SS_NOPREFIX, 0, {x, y, 0, 0}, font);
  HDC dc = GetDC(label);
  // A window's device context starts with the system font, so the label's own font has to be
  // selected before measuring. The old one is put back before the context is released.
  const HGDIOBJ old = SelectObject(dc, gFonts[font]);
  SIZE size{};
  GetTextExtentPoint32W(dc, text, lstrlenW(text), &size);
  SelectObject(dc, old);
  ReleaseDC(label, dc);
  SetWindowPos(label, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Field(HWND parent, RECT at, int limit) {
  HWND field = Make(parent, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, at, kNormal);
  // A limit of 0 does not block typing: it sets the edit control's largest limit. The divider
  // dialog's fields pass 0.
  SendMessageW(field, EM_LIMITTEXT, static_cast<WPARAM>(limit), 0);
}

void Display(HWND parent, RECT at) { Make(parent, L"EDIT", L"", WS_DISABLED | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, at, kBold); }

void List(HWND parent, RECT at, std::initializer_list<const wchar_t*> items) {
  // A combo box's creation height includes its drop-down list, so a place 21 high becomes 141,
  // which leaves room for the list.
  at.bottom += 120;
  HWND list = Make(parent, L"COMBOBOX", L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0, at, kNormal);
  for (const wchar_t* item : items) SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  SendMessageW(list, CB_SETCURSEL, 0, 0);
  // Item -1 means the selection field, so this sets the height of the closed box and not of the
  // list's rows.
  SendMessageW(list, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), 15);
}

void Button(HWND parent, RECT at, const wchar_t* text, Font font = kNormal) {
  Make(parent, L"BUTTON", text, WS_TABSTOP | BS_PUSHBUTTON, 0, at, font);
}

void CheckBox(HWND parent, RECT at, const wchar_t* text) {
  HWND box = Make(parent, L"BUTTON", text, WS_TABSTOP | BS_AUTOCHECKBOX, 0, at, kNormal);
  SendMessageW(box, BM_SETCHECK, BST_CHECKED, 0);
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Only the main window has no owner, so closing a dialog does not end the message loop. The
  // message still goes on to DefWindowProcW, which destroys the window.
  if (message == WM_CLOSE && !GetWindow(window, GW_OWNER)) PostQuitMessage(0);
  // Disabled edit fields ask for their colours with WM_CTLCOLORSTATIC, enabled ones with
  // WM_CTLCOLOREDIT. Both get the button-face background, and transparent text lets that brush
  // show through. A system colour brush must not be deleted.
  if (message == WM_CTLCOLORSTATIC || message == WM_CTLCOLOREDIT) {
    SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

HWND TopLevel(const wchar_t* caption, DWORD style, DWORD exStyle, POINT at, SIZE client, HWND owner) {
  HWND window = CreateWindowExW(exStyle, L"BareWindow", caption, style, at.x, at.y, 0, 0, owner, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(gFonts[kNormal]), FALSE);
  // The wanted size is that of the client area, so the frame is added around it. With a 3-pixel
  // frame, a client width of 297 gives left -3 and right 300, hence an outer width of 303.
  RECT outer{0, 0, client.cx, client.cy};
  AdjustWindowRectEx(&outer, style, FALSE, exStyle);
  SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return window;
}

// Places are the left, top, width and height of the main window's table.
HWND MainWindow() {
  HWND w = TopLevel(L"Quirvantor", WS_OVERLAPPED | WS_CAPTION, 0, {253, 127}, {297, 429}, nullptr);
  // Group boxes are siblings of the controls drawn inside them, not their parents, so all places
  // count from the window's client corner.
  Group(w, L"RAM", {8, 8, 281, 73});
  Group(w, L"CFM <--> m\u00b3/h", {8, 88, 281, 49});
  Group(w, L"Rating", {8, 144, 281, 73});
  Group(w, L"CPU", {8, 224, 281, 169});
  Label(w, 16, 400, L"Version 1.5");
  Button(w, {111, 400, 75, 25}, L"Close");
  Button(w, {240, 400, 43, 17}, L"About");

  Field(w, {16, 24, 25, 21}, 3);
  Label(w, 40, 24, L"ns", kLarge);
  List(w, {120, 24, 49, 21}, {L"SDR", L"DDR", L"QDR"});
  Button(w, {240, 24, 41, 25}, L"=", kLargeBold);
  Display(w, {16, 48, 49, 21});
  Label(w, 64, 48, L"MHz", kLarge);
  Display(w, {120, 48, 49, 21});
  Label(w, 168, 48, L"MHz (eff.)", kLarge);

  Field(w, {16, 104, 49, 21}, 6);
  Label(w, 64, 104, L"CFM", kLarge);
  Label(w, 112, 104, L"=", kLargeBold);
  Field(w, {136, 104, 49, 21}, 6);
  Label(w, 184, 104, L"m\u00b3/h", kLarge);
  Button(w, {240, 104, 41, 25}, L"=", kLargeBold);

  Label(w, 16, 160, L"CPU clock");
  Field(w, {120, 160, 41, 21}, 6);
  Label(w, 160, 160, L"MHz", kLarge);
  Label(w, 16, 184, L"P-Rating");
  Field(w, {120, 184, 41, 21}, 6);
  Label(w, 160, 184, L"+", kLarge);
  Button(w, {240, 160, 41, 25}, L"=", kLargeBold);

  Label(w, 16, 240, L"Multiplier");
  Field(w, {96, 240, 33, 21}, 4);
  Button(w, {240, 240, 41, 25}, L"=", kLargeBold);
  Label(w, 16, 264, L"FSB clock");
  List(w, {96, 264, 65, 21}, {L"100.00", L"133.33", L"166.67", L"200.00"});
  Label(w, 168, 264, L"MHz", kLarge);
  Button(w, {240, 272, 43, 17}, L"Divider");
  Label(w, 16, 288, L"CPU type");
  List(w, {96, 288, 137, 21}, {L"Intel P4 (Willamette)", L"Intel P4 (Northwood)", L"AMD Athlon XP",
                               L"AMD Athlon 64", L"AMD Duron", L"Intel Pentium III", L"VIA C3"});
  Label(w, 16, 312, L"CORE voltage");
  Field(w, {96, 312, 49, 21}, 5);
  Label(w, 152, 312, L"Volt", kLarge);
  Label(w, 232, 328, L"Power");
  Label(w, 16, 344, L"CPU:");
  Label(w, 88, 344, L"AGP:");
  Label(w, 160, 344, L"PCI:");
  Label(w, 232, 344, L"Dissipation");
  // One result field under each of the four captions, at the same left edges.
  for (const int x : {16, 88, 160, 232}) Display(w, {x, 360, 49, 21});
  return w;
}

void AboutDialog(HWND owner) {
  // Without WS_VISIBLE, and with no ShowWindow call for it, the dialog is created with all its
  // controls but never mapped. The children's own WS_VISIBLE does not show them while their parent
  // is hidden.
  HWND w = TopLevel(L"About", WS_POPUP | WS_CAPTION, WS_EX_DLGMODALFRAME | WS_EX_LAYERED, {295, 131}, {161, 181},
                    owner);
  Label(w, 8, 8, L"Quirvantor 1.5");
  Label(w, 8, 24, L"Quirvantor Team", kLargeBold);
  Label(w, 8, 56, L"ICQ:");
  Label(w, 8, 72, L"000000000", kBold);
  Label(w, 8, 96, L"Email:");
  Label(w, 8, 112, L"team@example.org", kBold);
  Label(w, 8, 128, L"help@example.org", kBold);
  Button(w, {43, 152, 75, 25}, L"OK");
}

void DividerDialog(HWND owner) {
  HWND w = TopLevel(L"", WS_POPUP | WS_CAPTION, WS_EX_DLGMODALFRAME | WS_EX_LAYERED, {530, 165}, {210, 192}, owner);
  Group(w, L"PCI", {8, 8, 193, 121});
  CheckBox(w, {32, 136, 153, 17}, L"AGP");
  Button(w, {67, 160, 75, 25}, L"Close");
  Group(w, L"AGP", {8, 160, 193, 121});
  for (const int top : {160, 280}) {
    for (const int y : {24, 56, 88}) {
      // Rows start at top - 152 + y: 32, 64 and 96 for the first group, 152, 184 and 216 for the
      // second. The client area is 192 high, so the last row lies below its edge.
      CheckBox(w, {16, top - 152 + y, 97, 17}, L"> 66 MHz");
      Field(w, {104, top - 152 + y, 49, 21}, 0);
      Label(w, 159, top - 152 + y, L"Mhz", kLarge);
    }
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = Procedure;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  wc.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
  wc.lpszClassName = L"BareWindow";
  RegisterClassExW(&wc);
  MakeFonts();
  HWND main = MainWindow();
  AboutDialog(main);
  DividerDialog(main);
  // Shown only after all three windows and their controls exist, so the cost of creating them
  // falls before the first map.
  ShowWindow(main, show);
  MSG message;
  // GetMessageW returns 0 for WM_QUIT and -1 on an error; testing for more than 0 ends the loop in
  // both cases.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Gives Tab and the other dialog keys their effect in whichever top-level window holds the
    // control. A message handled here must not be dispatched again.
    if (IsDialogMessageW(GetAncestor(message.hwnd, GA_ROOT), &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
