// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <windows.h>

#include <optional>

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

// One of the program's dialogs: created hidden, owned by the main window,
// shown modally by ShowDialogCentred, faded in once per showing, and faded
// out and hidden by its close button or a close request.
class FadingDialog {
 public:
  FadingDialog(HWND mainWindow, const forms::Form& form, const wchar_t* windowClass, const Fonts& fonts,
               FadeStart fadeStart, void* self);
  virtual ~FadingDialog();
  FadingDialog(const FadingDialog&) = delete;
  FadingDialog& operator=(const FadingDialog&) = delete;

  HWND window() const { return window_; }
  HWND mainWindow() const { return main_; }
  const Controls& controls() const { return *controls_; }
  bool open() const { return open_; }
  Scale scale() const { return scale_; }

  void fadeOutAndClose();

 protected:
  // What the window procedures of both dialogs share.
  bool handleShared(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

 private:
  friend void ShowDialogCentred(FadingDialog& dialog);
  void FormActivate();

  HWND main_;
  Scale scale_;
  HWND window_;
  std::optional<Controls> controls_;
  bool open_ = false;
  bool fadePending_ = false;
  FadeStart fadeStart_;
};

// Centred over the main window by the outer rectangles (Round, ties to
// even), opacity 0, shown modally: returns when the dialog closes, with the
// main window active again.
void ShowDialogCentred(FadingDialog& dialog);

// Where the formula puts a dialog of this outer size over the main window.
POINT CentredPosition(const RECT& main, SIZE dialog);

// The window procedures find their object here.
template <class T>
T* Self(HWND window) {
  return reinterpret_cast<T*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}
void StoreSelf(HWND window, LPARAM createParameters);

}  // namespace win32
