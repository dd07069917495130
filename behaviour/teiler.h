// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "behaviour/dialog.h"
#include "forms/form.h"
#include "groups/dividers.h"

namespace behaviour {

// The divider dialog: its fields are the settings the CPU group reads at
// every "=", whether the dialog is open or not; ticking the separate AGP
// dividers grows it to show them.
class TFRMteiler : public FadingDialog {
 public:
  TFRMteiler(DialogView& view, const MainView& mainWindow, std::string caption);

  // Texts of the language, and the six thresholds back at their defaults.
  void ApplyLanguage(forms::Language language);
  // As the dialog's fields and check boxes hold them now.
  groups::DividerSettings settings() const;
  // Grown to show the AGP dividers, at the last tick of the check box.
  bool expanded() const { return expanded_; }

 private:
  void clicked(std::string_view control) override;
  void CBOXteilerClick(bool checked);

  forms::Language language_;
  bool expanded_ = false;
};

}  // namespace behaviour
