// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "locale/system_mark.h"
#include "win32/accessible.h"
#include "win32/dialog.h"
#include "win32/windows.h"

// Registers the window classes, builds the windows, shows the main one and runs the message loop,
// whose quit code becomes the exit code.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
  win32::Windows::Register();
  const win32::AccessibleNames names;
  win32::Windows windows(locale::SystemDecimalMark, names, win32::SystemScale(), win32::FadeStartHere());
  ShowWindow(windows.main.window(), show);
  return win32::RunMessageLoop();
}
