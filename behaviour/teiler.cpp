// SPDX-License-Identifier: GPL-3.0-or-later
#include "behaviour/teiler.h"

#include "behaviour/texts.h"
#include "forms/teiler_form.h"

namespace behaviour {

namespace {

// Keeps the divider settings in the dialog's own controls: settings() reads thresholds and check
// boxes into two tables at each call, so there is no second copy to keep in step. Beside the
// controls only the language and expanded_ are remembered. StateOf turns expanded_ into a set of
// layout values and a caption, which ApplyLanguage and CBOXteilerClick share.
const forms::TeilerState& StateOf(bool expanded) { return expanded ? forms::kExpanded : forms::kCollapsed; }

groups::DividerTable ReadTable(const DialogView& view, const std::array<forms::DividerRow, 3>& rows) {
  groups::DividerTable table;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    table.thresholds[i] = view.text(rows[i].threshold);
    table.switches[i] = view.checked(rows[i].divider);
  }
  return table;
}

}  // namespace

TFRMteiler::TFRMteiler(DialogView& view, const MainView& mainWindow, std::string caption)
    : FadingDialog(view, mainWindow, std::move(caption)) {}

void TFRMteiler::ApplyLanguage(forms::Language language) {
  // Remembered for CBOXteilerClick, which has to write the caption of GBOXpci again without being
  // given a language.
  language_ = language;
  DialogView& view = this->view();
  ApplyTexts(view, forms::TeilerForm(), forms::TeilerTexts(), language);
  // This caption depends on the expansion as well as on the language, so a language change while
  // the dialog is grown keeps the grown wording.
  view.setText("GBOXpci", language(StateOf(expanded_).pciCaption));
  const std::array<std::string, 3> thresholds = groups::DefaultThresholds(language.german);
  for (std::size_t i = 0; i < thresholds.size(); ++i) {
    view.setText(forms::kPciRows[i].threshold, thresholds[i]);
    view.setText(forms::kAgpRows[i].threshold, thresholds[i]);
  }
  ApplyAccessibleNames(view, forms::TeilerAccessibleNames(), language);
}

groups::DividerSettings TFRMteiler::settings() const {
  return {ReadTable(view(), forms::kPciRows), view().checked("CBOXteiler"), ReadTable(view(), forms::kAgpRows)};
}

void TFRMteiler::clicked(std::string_view control) {
  if (control == "BTNteiler") fadeOutAndClose();
  if (control == "CBOXteiler") CBOXteilerClick(view().checked("CBOXteiler"));
}

void TFRMteiler::CBOXteilerClick(bool checked) {
  // Stored so that a later ApplyLanguage picks the caption that fits the current layout.
  expanded_ = checked;
  const forms::TeilerState& state = StateOf(checked);
  DialogView& view = this->view();
  view.setClientHeight(state.clientHeight);
  view.moveControl("BTNteiler", state.closeTop);
  view.showGroup("GBOXagp", checked);
  view.setText("GBOXpci", language_(state.pciCaption));
}

}  // namespace behaviour
