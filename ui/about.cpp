// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about.h"

#include "forms/about_form.h"
#include "ui/main.h"

namespace ui {

// Builds the about dialog from its form; view_ is declared before behaviour_, whose constructor is
// handed it.
TFRMabout::TFRMabout(TFRMquirvantor* mainWindow)
    : FadingDialog(mainWindow, forms::AboutForm()),
      view_(this, mainWindow),
      behaviour_(view_, mainWindow->view(), mainWindow->behaviour().boxCaption()) {}

}  // namespace ui
