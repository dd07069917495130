// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "behaviour/teiler.h"
#include "ui/dialog.h"
#include "ui/dialog_view.h"

namespace ui {

class TFRMquirvantor;

// The divider dialog on Qt.
class TFRMteiler : public FadingDialog {
  Q_OBJECT

 public:
  explicit TFRMteiler(TFRMquirvantor* mainWindow);
  behaviour::TFRMteiler& behaviour() override { return behaviour_; }

 private:
  DialogWindowView view_;
  behaviour::TFRMteiler behaviour_;
};

}  // namespace ui
