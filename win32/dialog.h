// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <windows.h>

#include "behaviour/dialog.h"
#include "forms/form.h"
#include "win32/controls.h"

namespace win32 {

// The message loop's filter, shared by the program's loop and the modal
// showing: Tab walks the active window's fields; Enter and Escape close
// nothing, as no button is a default or cancel button, except in an open
// list, which they close. True when the message was handled.
bool TranslateForWindows(MSG& message);
// The program's message loop, until the exit sequence ends the process.
int RunMessageLoop();

// When a shown dialog's fade-in starts. On Windows a shown window is on the
// screen when ShowWindow returns: at its activation (after the composer's
// next frame where DWM composes). Under Wine an X window manager frames and
// maps it some time later, and Wine puts its pixels on X only once it has
// seen it mapped: once the manager's news of the mapping has come, or after
// a while without it.
enum class FadeStart { AtActivation, AfterWindowManager };

// The one a program running here needs.
FadeStart FadeStartHere();

// One of the program's dialogs on Win32: created hidden, owned by the main
// window, its buttons, activation and close request going to its behaviour.
class FadingDialog {
 public:
  FadingDialog(HWND mainWindow, const forms::Form& form, const wchar_t* windowClass, const Fonts& fonts,
               FadeStart fadeStart);
  virtual ~FadingDialog();
  FadingDialog(const FadingDialog&) = delete;
  FadingDialog& operator=(const FadingDialog&) = delete;

  virtual behaviour::FadingDialog& behaviour() = 0;

  HWND window() const { return window_; }
  HWND mainWindow() const { return main_; }
  const Controls& controls() const { return controls_; }
  Scale scale() const { return scale_; }
  FadeStart fadeStart() const { return fadeStart_; }

  // What the view asks of the window.
  // Placed by its outer top left corner, which it keeps (see the timer).
  void placeAt(POINT outerTopLeft);
  // Shown modally over the disabled main window until endModal, then
  // hidden with the main window active again.
  void runModal();
  void endModal() { modal_ = false; }

 protected:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void OnActivate(bool active);
  void OnMouseActivate();
  void OnTimer(UINT_PTR id);

  HWND main_;
  Scale scale_;
  FadeStart fadeStart_;
  HWND window_;
  Controls controls_;
  POINT placed_{};
  bool modal_ = false;
};

// The window procedures find their object here.
template <class T>
T* Self(HWND window) {
  return reinterpret_cast<T*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}
void StoreSelf(HWND window, LPARAM createParameters);

}  // namespace win32
