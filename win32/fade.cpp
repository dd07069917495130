// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/fade.h"

#include "numtext/error.h"
#include "win32/controls.h"

namespace win32 {

// The system blends a layered window by its opacity without a repaint of
// its own; what waits to be painted is painted at once. (A full repaint per
// step costs 50 ms under Wine on Xvfb, 13 s a fade.)
void SetOpacity(HWND window, BYTE alpha) {
  SetLayeredWindowAttributes(window, 0, alpha, LWA_ALPHA);
  UpdateWindow(window);
}

void FadeIn(HWND window) {
  for (int alpha = 0; alpha <= 255; ++alpha) SetOpacity(window, static_cast<BYTE>(alpha));
}

void FadeOut(HWND window) {
  for (int alpha = 255; alpha >= 0; --alpha) SetOpacity(window, static_cast<BYTE>(alpha));
}

void ShowPlainMessage(HWND owner, std::string_view message) {
  MessageBoxW(owner, Wide(message).c_str(), kBoxCaption, MB_OK);
}

void ShowError(HWND owner, std::string_view message) {
  MessageBoxW(owner, Wide(numtext::ReportText(message)).c_str(), kBoxCaption, MB_OK | MB_ICONERROR);
}

}  // namespace win32
