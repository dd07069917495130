// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "behaviour/teiler.h"
#include "win32/dialog.h"
#include "win32/dialog_view.h"

namespace win32 {

// Joins the divider's Win32 dialog to its behaviour, which the base class reaches through the
// behaviour() override.
class TFRMquirvantor;

// The divider dialog on Win32.
class TFRMteiler : public FadingDialog {
 public:
  TFRMteiler(TFRMquirvantor& mainWindow, const Fonts& fonts, const AccessibleNames& names, FadeStart fadeStart);
  static void Register();
  behaviour::TFRMteiler& behaviour() override { return behaviour_; }

 private:
  // Stays ahead of behaviour_, which is constructed from it and destroyed before it.
  DialogWindowView view_;
  behaviour::TFRMteiler behaviour_;
};

}  // namespace win32
