// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/fade.h"

#include "forms/box_caption.h"
#include "win32/controls.h"

namespace win32 {

// The system blends a layered window by its opacity without a repaint of
// its own; what waits to be painted is painted at once. (A full repaint per
// step costs 50 ms under Wine on Xvfb, 13 s a fade.)
void SetOpacity(HWND window, int alpha) {
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_EXSTYLE);
  if (!(style & WS_EX_LAYERED)) SetWindowLongPtrW(window, GWL_EXSTYLE, style | WS_EX_LAYERED);
  SetLayeredWindowAttributes(window, 0, static_cast<BYTE>(alpha), LWA_ALPHA);
  UpdateWindow(window);
}

std::string ProgramBoxCaption() {
  std::wstring path(MAX_PATH, L'\0');
  DWORD length = 0;
  while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) == path.size())
    path.resize(path.size() * 2);
  path.resize(length);
  return forms::BoxCaption(Utf8(path));
}

void ShowBox(HWND owner, behaviour::Box kind, std::string_view caption, std::string_view text) {
  const UINT icon = kind == behaviour::Box::Error ? MB_ICONERROR : 0;
  MessageBoxW(owner, Wide(text).c_str(), Wide(caption).c_str(), MB_OK | icon);
}

}  // namespace win32
