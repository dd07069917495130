// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every window's view does with Win32 controls, for the main window's
// view and the dialogs'.
#include <windows.h>
#include <windowsx.h>

#include "behaviour/view.h"
#include "win32/accessible.h"
#include "win32/controls.h"
#include "win32/fade.h"

namespace win32 {

// Implements the part of a view that the windows share, on top of whichever interface is passed as
// View. Controls are addressed by name: a call looks the handle up in controls_ and reads or
// writes the control itself, so no text or check state is kept here. Caption, opacity and boxes
// act on the window as a whole.
template <typename View>
class HwndView : public View {
 public:
  HwndView(HWND window, const Controls& controls, const AccessibleNames& names)
      : window_(window), controls_(controls), names_(names) {}

  std::string text(std::string_view control) const override { return TextOf(controls_[control]); }
  void setText(std::string_view control, std::string_view text) override { SetText(controls_[control], text); }
  bool checked(std::string_view control) const override {
    // An indeterminate box counts as not checked.
    return Button_GetCheck(controls_[control]) == BST_CHECKED;
  }
  void setAccessibleName(std::string_view control, std::string_view name) override {
    names_.Name(controls_[control], Wide(name));
  }
  void setCaption(std::string_view caption) override { SetText(window_, caption); }
  void setOpacity(int alpha) override { SetOpacity(window_, alpha); }
  void showBox(behaviour::Box kind, std::string_view caption, std::string_view text) override {
    ShowBox(window_, kind, caption, text);
  }

 protected:
  HWND window() const { return window_; }
  const Controls& controls() const { return controls_; }

 private:
  HWND window_;
  // Held by reference, like names_: both objects must outlive the view.
  const Controls& controls_;
  const AccessibleNames& names_;
};

}  // namespace win32
