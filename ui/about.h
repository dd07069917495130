// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/dialog.h"

class QLabel;
class QPushButton;

namespace ui {

// Who maintains the program and how to reach them.
class TFRMabout : public FadingDialog {
  Q_OBJECT

 public:
  explicit TFRMabout(QWidget* mainWindow);

  void ApplyLanguage(bool comma);

 private:
  QLabel* LBLautor;
  QPushButton* BTNabout;
};

}  // namespace ui
