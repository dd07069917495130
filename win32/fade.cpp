// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/fade.h"

#include <string>

#include "forms/box_caption.h"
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

namespace {

// The boxes' caption: the running program's file name up to its first dot.
std::wstring BoxCaption() {
  std::wstring path(MAX_PATH, L'\0');
  DWORD length = 0;
  while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) == path.size())
    path.resize(path.size() * 2);
  path.resize(length);
  return Wide(forms::BoxCaption(Utf8(path)));
}

}  // namespace

void ShowPlainMessage(HWND owner, std::string_view message) {
  MessageBoxW(owner, Wide(message).c_str(), BoxCaption().c_str(), MB_OK);
}

void ShowError(HWND owner, std::string_view message) {
  MessageBoxW(owner, Wide(numtext::ReportText(message)).c_str(), BoxCaption().c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace win32
