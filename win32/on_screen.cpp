// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/on_screen.h"

namespace win32 {

namespace {

template <class Function>
Function Find(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

bool RunsUnderWine() {
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

void AwaitComposedFrame() {
  // Loaded by name: XP has no dwmapi.dll, and the program starts there too.
  HMODULE dwm = LoadLibraryW(L"dwmapi.dll");
  if (!dwm) return;
  using IsEnabled = HRESULT(WINAPI*)(BOOL*);
  using Flush = HRESULT(WINAPI*)();
  const auto isEnabled = Find<IsEnabled>(dwm, "DwmIsCompositionEnabled");
  const auto flush = Find<Flush>(dwm, "DwmFlush");
  BOOL composed = FALSE;
  if (isEnabled && flush && SUCCEEDED(isEnabled(&composed)) && composed) flush();
  FreeLibrary(dwm);
}

}  // namespace win32
