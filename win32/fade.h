// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <windows.h>

#include <string>
#include <string_view>

#include "behaviour/view.h"

namespace win32 {

// A layered window's opacity, 0 to 255, shown at once; the first call makes
// the window layered.
void SetOpacity(HWND window, int alpha);

// The caption of the program's boxes: the running program's file name up
// to its first dot.
std::string ProgramBoxCaption();

// A box over the window with an OK button, until confirmed: plain, or the
// error report with the error icon.
void ShowBox(HWND owner, behaviour::Box kind, std::string_view caption, std::string_view text);

}  // namespace win32
