// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/teiler.h"

#include <QCheckBox>

#include "forms/teiler_form.h"
#include "ui/controls.h"
#include "ui/main.h"

namespace ui {

TFRMteiler::TFRMteiler(TFRMquirvantor* mainWindow)
    : FadingDialog(mainWindow, forms::TeilerForm()),
      view_(this, mainWindow),
      behaviour_(view_, mainWindow->view(), mainWindow->behaviour().boxCaption()) {
  // The German caption is about a pixel wider than the box leaves for it.
  auto* separate = Control<QCheckBox>(this, "CBOXteiler");
  QFont narrower = separate->font();
  narrower.setLetterSpacing(QFont::AbsoluteSpacing, -0.1);
  separate->setFont(narrower);
}

}  // namespace ui
