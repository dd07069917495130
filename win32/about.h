// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "forms/form.h"
#include "win32/dialog.h"

namespace win32 {

class TFRMabout : public FadingDialog {
 public:
  TFRMabout(HWND mainWindow, const Fonts& fonts, FadeStart fadeStart);
  static void Register();
  void ApplyLanguage(forms::Language language);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static void OnCommand(HWND window, int id, HWND control, UINT code);
};

}  // namespace win32
