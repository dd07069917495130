// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/teiler.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include "forms/teiler_form.h"
#include "ui/controls.h"
#include "ui/edit.h"

namespace ui {

TFRMteiler::TFRMteiler(QWidget* mainWindow) : FadingDialog(mainWindow, forms::TeilerForm()) {
  GBOXpci = Control<QGroupBox>(this, "GBOXpci");
  GBOXagp = Control<QGroupBox>(this, "GBOXagp");
  CBOXteiler = Control<QCheckBox>(this, "CBOXteiler");
  BTNteiler = Control<QPushButton>(this, "BTNteiler");
  pciRows_ = findRows(forms::kPciRows);
  agpRows_ = findRows(forms::kAgpRows);
  // The German caption is about a pixel wider than the box leaves for it.
  QFont narrower = CBOXteiler->font();
  narrower.setLetterSpacing(QFont::AbsoluteSpacing, -0.1);
  CBOXteiler->setFont(narrower);

  connect(BTNteiler, &QPushButton::clicked, this, &FadingDialog::fadeOutAndClose);
  // clicked, unlike toggled, comes from the user's mouse or space bar only.
  connect(CBOXteiler, &QCheckBox::clicked, this, &TFRMteiler::CBOXteilerClick);
}

TFRMteiler::Rows TFRMteiler::findRows(const std::array<forms::DividerRow, 3>& names) {
  Rows rows{};
  for (std::size_t i = 0; i < rows.size(); ++i)
    rows[i] = {Control<QCheckBox>(this, names[i].divider), Control<Edit>(this, names[i].threshold)};
  return rows;
}

void TFRMteiler::ApplyLanguage(forms::Language language) {
  language_ = language;
  ApplyTexts(this, forms::TeilerTexts(), language);
  const forms::TeilerState& state = CBOXteiler->isChecked() ? forms::kExpanded : forms::kCollapsed;
  GBOXpci->setTitle(FromUtf8(language(state.pciCaption)));
  const std::array<std::string, 3> thresholds = groups::DefaultThresholds(language.german);
  for (std::size_t i = 0; i < thresholds.size(); ++i) {
    pciRows_[i].threshold->setProgramText(FromUtf8(thresholds[i]));
    agpRows_[i].threshold->setProgramText(FromUtf8(thresholds[i]));
  }
  ApplyAccessibleNames(this, forms::TeilerAccessibleNames(), language);
}

groups::DividerTable TFRMteiler::readTable(const Rows& rows) {
  groups::DividerTable table;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    table.thresholds[i] = Utf8(rows[i].threshold->text());
    table.switches[i] = rows[i].divider->isChecked();
  }
  return table;
}

groups::DividerSettings TFRMteiler::settings() const {
  return {readTable(pciRows_), CBOXteiler->isChecked(), readTable(agpRows_)};
}

void TFRMteiler::CBOXteilerClick(bool checked) {
  const forms::TeilerState& state = checked ? forms::kExpanded : forms::kCollapsed;
  setClientHeight(state.clientHeight);
  BTNteiler->move(BTNteiler->x(), state.closeTop);
  GBOXagp->setVisible(checked);
  GBOXagp->setEnabled(checked);
  GBOXpci->setTitle(FromUtf8(language_(state.pciCaption)));
}

void ShowDialogCentred(FadingDialog* dialog) {
  dialog->arm();
  dialog->exec();
}

}  // namespace ui
