// SPDX-License-Identifier: GPL-3.0-or-later
#include "behaviour/about.h"

#include "behaviour/texts.h"
#include "forms/about_form.h"

namespace behaviour {

// Puts a language's texts into the dialog, and on a click on BTNabout fades it out and closes it.
void TFRMabout::ApplyLanguage(forms::Language language) {
  ApplyTexts(view(), forms::AboutForm(), forms::AboutTexts(), language);
}

void TFRMabout::clicked(std::string_view control) {
  if (control == "BTNabout") fadeOutAndClose();
}

}  // namespace behaviour
