// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "behaviour/about.h"
#include "win32/dialog.h"
#include "win32/dialog_view.h"

namespace win32 {

class TFRMquirvantor;

// Who maintains the program and how to reach them.
class TFRMabout : public FadingDialog {
 public:
  TFRMabout(TFRMquirvantor& mainWindow, const Fonts& fonts, const AccessibleNames& names, FadeStart fadeStart);
  static void Register();
  behaviour::TFRMabout& behaviour() override { return behaviour_; }

 private:
  DialogWindowView view_;
  behaviour::TFRMabout behaviour_;
};

}  // namespace win32
