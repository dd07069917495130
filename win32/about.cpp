// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/about.h"

#include <windowsx.h>

#include "forms/about_form.h"
#include "win32/guard.h"

namespace win32 {

namespace {
constexpr wchar_t kClass[] = L"TFRMabout";
}  // namespace

void TFRMabout::Register() {
  RegisterWindowClass(kClass, WindowProc);
}

TFRMabout::TFRMabout(HWND mainWindow, const Fonts& fonts, FadeStart fadeStart)
    : FadingDialog(mainWindow, forms::AboutForm(), kClass, fonts, fadeStart, this) {}

LRESULT CALLBACK TFRMabout::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) StoreSelf(window, lParam);
  TFRMabout* self = Self<TFRMabout>(window);
  LRESULT result = 0;
  if (self && self->window() && self->handleShared(message, wParam, lParam, result)) return result;
  switch (message) {
    HANDLE_MSG(window, WM_COMMAND, OnCommand);
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}

void TFRMabout::OnCommand(HWND window, int id, HWND, UINT code) {
  TFRMabout* self = Self<TFRMabout>(window);
  if (self && id >= kFirstId && code == BN_CLICKED && self->controls().NameOf(id) == "BTNabout")
    Guarded(window, [self] { self->fadeOutAndClose(); });
}

void TFRMabout::ApplyLanguage(forms::Language language) { controls().ApplyTexts(forms::AboutTexts(), language); }

}  // namespace win32
