// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/about.h"

#include "forms/about_form.h"
#include "win32/main.h"

namespace win32 {

namespace {
// Ties the About dialog's native window to its form table and its behaviour. Register has to run
// before the first dialog is made, since Windows creates windows only from a registered class.
constexpr wchar_t kClass[] = L"TFRMabout";
}  // namespace

void TFRMabout::Register() { RegisterWindowClass(kClass, WindowProc); }

// The main window must be complete by now: its view and box caption are used here.
TFRMabout::TFRMabout(TFRMquirvantor& mainWindow, const Fonts& fonts, const AccessibleNames& names,
                     FadeStart fadeStart)
    : FadingDialog(mainWindow.window(), forms::AboutForm(), kClass, fonts, fadeStart),
      view_(*this, names),
      behaviour_(view_, mainWindow.view(), mainWindow.behaviour().boxCaption()) {}

}  // namespace win32
