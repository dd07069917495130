// SPDX-License-Identifier: GPL-3.0-or-later
#include "behaviour/texts.h"

namespace behaviour {

// Writes table rows through the view in table order, so of two rows for one control the later
// wins. ApplyTexts tells the window's caption from a control by comparing names.
void ApplyTexts(WindowView& view, const forms::Form& form, std::span<const forms::Text> texts,
                forms::Language language) {
  for (const forms::Text& row : texts) {
    if (row.control == form.name) {
      view.setCaption(language(row));
    } else {
      view.setText(row.control, language(row));
    }
  }
}

void ApplyAccessibleNames(WindowView& view, std::span<const forms::Text> names, forms::Language language) {
  for (const forms::Text& row : names) view.setAccessibleName(row.control, language(row));
}

}  // namespace behaviour
