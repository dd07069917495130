// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "win32/window_view.h"

namespace win32 {

// Carries a dialog behaviour's requests to its FadingDialog, which is held by reference and must
// outlive the view.
class FadingDialog;

// A dialog's view on its Win32 controls.
class DialogWindowView : public HwndView<behaviour::DialogView> {
 public:
  DialogWindowView(FadingDialog& dialog, const AccessibleNames& names);

  behaviour::Size outerSize() const override;
  void moveTo(behaviour::Point outerTopLeft) override;
  void showModal() override;
  // Only ends the loop that showModal() is waiting in; the window is hidden as that call returns.
  void close() override;
  bool onScreen() const override;
  void awaitFirstFrame() override;
  void setClientHeight(int height) override;
  void moveControl(std::string_view control, int top) override;
  void showGroup(std::string_view group, bool shown) override;

 private:
  void repaintAll();

  FadingDialog& dialog_;
};

}  // namespace win32
