// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about.h"

#include <QPushButton>

#include "forms/about_form.h"
#include "ui/controls.h"

namespace ui {

TFRMabout::TFRMabout(QWidget* mainWindow) : FadingDialog(mainWindow, forms::AboutForm()) {
  connect(Control<QPushButton>(this, "BTNabout"), &QPushButton::clicked, this, &FadingDialog::fadeOutAndClose);
}

void TFRMabout::ApplyLanguage(forms::Language language) { ApplyTexts(this, forms::AboutTexts(), language); }

}  // namespace ui
