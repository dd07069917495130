// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <windows.h>

#include <string_view>

namespace win32 {

// A layered window's opacity, 0 to 255, repainted at once.
void SetOpacity(HWND window, BYTE alpha);
// 256 steps, no pause between them, no messages in between.
void FadeIn(HWND window);
void FadeOut(HWND window);

// A plain box with an OK button, for the separator warning.
void ShowPlainMessage(HWND owner, std::string_view message);
// The error report: the message and its full stop, with the error icon.
void ShowError(HWND owner, std::string_view message);

}  // namespace win32
