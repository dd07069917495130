// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "groups/dividers.h"
#include "forms/form.h"
#include "win32/dialog.h"

namespace win32 {

class AccessibleNames;

// The divider dialog: its fields are the settings the CPU group reads.
class TFRMteiler : public FadingDialog {
 public:
  TFRMteiler(HWND mainWindow, const Fonts& fonts, const AccessibleNames& names, FadeStart fadeStart);
  static void Register();

  void ApplyLanguage(forms::Language language);
  groups::DividerSettings settings() const;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static void OnCommand(HWND window, int id, HWND control, UINT code);
  void CBOXteilerClick(bool checked);

  const AccessibleNames& names_;
  forms::Language language_;
};

}  // namespace win32
