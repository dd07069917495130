// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

#include "behaviour/view.h"

namespace behaviour {

// Where a dialog of this outer size stands over the main window: centred,
// Round (ties to even) on each axis, so that an odd difference of sizes puts
// it on the even one of the two middle pixels.
Point CentredPosition(const Rect& main, Size dialog);

// One of the program's dialogs: hidden until ShowDialogCentred, faded in
// exactly once per showing, at its activation or at its first frame on the
// screen, whichever is later; faded out and hidden by its close button or a
// close request.
class FadingDialog {
 public:
  FadingDialog(DialogView& view, const MainView& mainWindow, std::string caption);
  virtual ~FadingDialog() = default;
  FadingDialog(const FadingDialog&) = delete;
  FadingDialog& operator=(const FadingDialog&) = delete;

  // Events, each behind the guard.
  // The dialog became active, or its frame reached the screen.
  void FormActivate();
  void Click(std::string_view control);
  void CloseRequest();

  bool open() const { return open_; }
  bool fadePending() const { return fadePending_; }

 protected:
  virtual void clicked(std::string_view control) = 0;
  void fadeOutAndClose();
  DialogView& view() { return view_; }
  const DialogView& view() const { return view_; }
  const std::string& caption() const { return caption_; }

 private:
  friend void ShowDialogCentred(FadingDialog& dialog);

  DialogView& view_;
  const MainView& main_;
  std::string caption_;
  bool open_ = false;
  bool fadePending_ = false;
};

// Centred over the main window, opacity 0, shown modally; the fade-in
// follows at its activation.
void ShowDialogCentred(FadingDialog& dialog);

}  // namespace behaviour
