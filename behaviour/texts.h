// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <span>

#include "behaviour/view.h"
#include "forms/form.h"

namespace behaviour {

// The texts of the language in force, each into its control; a row naming
// the form sets the window's caption.
void ApplyTexts(WindowView& view, const forms::Form& form, std::span<const forms::Text> texts,
                forms::Language language);
void ApplyAccessibleNames(WindowView& view, std::span<const forms::Text> names, forms::Language language);

}  // namespace behaviour
