// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <windows.h>

namespace win32 {

// True under Wine. There an X window manager frames and maps a window some
// time after Win32 has shown it, and Wine puts the window's pixels on X only
// once it has seen it mapped; on Windows a shown window is on the screen when
// ShowWindow returns. Wine's ntdll exports its version, Windows' does not.
bool RunsUnderWine();

// Where the desktop is composed (DWM, Vista and later), until the composer's
// next frame, which is the first to show what was just shown; elsewhere (XP,
// classic desktops) at once.
void AwaitComposedFrame();

}  // namespace win32
