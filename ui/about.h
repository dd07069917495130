// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "behaviour/about.h"
#include "ui/dialog.h"
#include "ui/dialog_view.h"

namespace ui {

class TFRMquirvantor;

// Who maintains the program and how to reach them.
class TFRMabout : public FadingDialog {
  Q_OBJECT

 public:
  explicit TFRMabout(TFRMquirvantor* mainWindow);
  behaviour::TFRMabout& behaviour() override { return behaviour_; }

 private:
  DialogWindowView view_;
  behaviour::TFRMabout behaviour_;
};

}  // namespace ui
