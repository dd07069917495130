// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Win32 controls of a window, built from its table in forms/: placed in
// client pixels, created in tab order (Win32's Tab walks the creation
// order), with the fonts the table names. A group box's controls are its
// siblings here, placed by the group's position; the group boxes lie beneath
// them, and every control is clipped by the siblings above it.
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "forms/form.h"
#include "win32/scale.h"
#include "win32/utf16.h"

namespace win32 {

std::string TextOf(HWND window);
// Labels size themselves to their text.
void SetText(HWND control, std::string_view utf8);

// A window class of the program's: the arrow cursor, the button-face
// background, the given icon (none: the system's).
void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, HICON icon = nullptr);

// The window fonts: "MS Sans Serif" 11 and 16 pixels high at 96 DPI, normal
// and bold, made for the scale that the windows are drawn at.
class Fonts {
 public:
  explicit Fonts(Scale scale);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  HFONT operator()(forms::Font font) const { return fonts_[static_cast<int>(font)]; }
  Scale scale() const { return scale_; }

 private:
  Scale scale_;
  HFONT fonts_[4];
};

// A control's id: its row in the form's table, past the ids of IDOK and IDCANCEL.
inline constexpr int kFirstId = 100;

class Controls {
 public:
  // At the fonts' scale.
  Controls(HWND window, const forms::Form& form, const Fonts& fonts);

  // The control of that name; every name the program asks for exists.
  HWND operator[](std::string_view name) const;
  // The row of a control's id, or none for an id of no control here (a
  // message may come from anywhere).
  const forms::Control* RowOf(int id) const;
  std::string_view NameOf(int id) const {
    const forms::Control* row = RowOf(id);
    return row ? row->name : std::string_view{};
  }
  // A group box with its controls.
  void ShowGroup(std::string_view group, bool shown) const;

 private:
  HWND window_;
  const forms::Form& form_;
  std::vector<HWND> handles_;  // by row of the table
};

// Title only, no system menu or buttons, fixed border; not clipping the
// children, so that the window paints the inside of its group boxes.
inline constexpr DWORD kMainStyle = WS_OVERLAPPED | WS_CAPTION;
inline constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION;
inline constexpr DWORD kDialogExStyle = WS_EX_DLGMODALFRAME | WS_EX_LAYERED;

// The outer size of a window with this client size.
SIZE OuterSize(HWND window, int clientWidth, int clientHeight);
void SetClientSize(HWND window, int clientWidth, int clientHeight);

}  // namespace win32
