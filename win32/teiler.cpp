// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/teiler.h"

#include "forms/teiler_form.h"
#include "win32/main.h"

namespace win32 {

namespace {
// Builds the divider dialog from its form table: the base gets the window class and the owner's
// handle, then view and behaviour are set on top.
constexpr wchar_t kClass[] = L"TFRMteiler";
}  // namespace

void TFRMteiler::Register() { RegisterWindowClass(kClass, WindowProc); }

// The main window must be fully built by now, as its view and box caption are read here.
TFRMteiler::TFRMteiler(TFRMquirvantor& mainWindow, const Fonts& fonts, const AccessibleNames& names,
                       FadeStart fadeStart)
    : FadingDialog(mainWindow.window(), forms::TeilerForm(), kClass, fonts, fadeStart),
      view_(*this, names),
      behaviour_(view_, mainWindow.view(), mainWindow.behaviour().boxCaption()) {}

}  // namespace win32
