// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "behaviour/dialog.h"
#include "forms/form.h"

namespace behaviour {

// Who maintains the program and how to reach them.
class TFRMabout : public FadingDialog {
 public:
  using FadingDialog::FadingDialog;

  void ApplyLanguage(forms::Language language);

 private:
  void clicked(std::string_view control) override;
};

}  // namespace behaviour
