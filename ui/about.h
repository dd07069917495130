// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "forms/form.h"
#include "ui/dialog.h"

namespace ui {

// Who maintains the program and how to reach them.
class TFRMabout : public FadingDialog {
  Q_OBJECT

 public:
  explicit TFRMabout(QWidget* mainWindow);

  void ApplyLanguage(forms::Language language);
};

}  // namespace ui
