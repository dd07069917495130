// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/teiler.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "ui/controls.h"
#include "ui/edit.h"

namespace ui {

namespace {

// Client heights: the frame around them is the window manager's.
constexpr int kCollapsedHeight = 192;
constexpr int kExpandedHeight = 317;

// Check box, threshold field and unit label of each row.
constexpr const char* kPciNames[3][3] = {
    {"CBOXpci1", "EDITpci2", "Label5"},
    {"CBOXpci2", "EDITpci3", "Label6"},
    {"CBOXpci3", "EDITpci4", "Label7"},
};
constexpr const char* kAgpNames[3][3] = {
    {"CBOXagp1", "EDITagp2", "Label14"},
    {"CBOXagp2", "EDITagp3", "Label15"},
    {"CBOXagp3", "EDITagp4", "Label16"},
};

}  // namespace

TFRMteiler::TFRMteiler(QWidget* mainWindow) : FadingDialog(mainWindow, QSize(210, 192)) {
  setObjectName(QStringLiteral("FRMteiler"));
  // Created in tab order: close button, the two groups, then the check box.
  BTNteiler = MakeButton(this, "BTNteiler", QRect(67, 160, 75, 25));
  GBOXpci = MakeGroup(this, "GBOXpci", {}, QRect(8, 8, 193, 121));
  pciRows_ = makeRows(GBOXpci, kPciNames, calc::kDefaultPciSwitches);
  GBOXagp = MakeGroup(this, "GBOXagp", {}, QRect(8, 160, 193, 121));
  agpRows_ = makeRows(GBOXagp, kAgpNames, calc::kDefaultAgpSwitches);
  CBOXteiler = new QCheckBox(this);
  CBOXteiler->setObjectName(QStringLiteral("CBOXteiler"));
  CBOXteiler->setGeometry(32, 136, 153, 17);
  // The German caption is about a pixel wider than the box leaves for it.
  QFont narrower = CBOXteiler->font();
  narrower.setLetterSpacing(QFont::AbsoluteSpacing, -0.1);
  CBOXteiler->setFont(narrower);
  GBOXagp->hide();
  GBOXagp->setEnabled(false);

  connect(BTNteiler, &QPushButton::clicked, this, &FadingDialog::fadeOutAndClose);
  // clicked, unlike toggled, comes from the user's mouse or space bar only.
  connect(CBOXteiler, &QCheckBox::clicked, this, &TFRMteiler::CBOXteilerClick);
}

std::array<TFRMteiler::Row, 3> TFRMteiler::makeRows(QGroupBox* group,
                                                   const char* const names[3][3],
                                                   const std::array<bool, 3>& checked) {
  std::array<Row, 3> rows{};
  for (int i = 0; i < 3; ++i) {  // thresholds first: they come first in the tab order
    const int top = 24 + 32 * i;
    rows[i].threshold = MakeEdit(group, names[i][1], QRect(96, top, 49, 21), Edit::kNoLimit);
    MakeLabel(group, names[i][2], QPoint(151, top), QStringLiteral("Mhz"), FontKind::Large);
  }
  for (int i = 0; i < 3; ++i) {
    rows[i].divider = new QCheckBox(group);
    rows[i].divider->setObjectName(QString::fromLatin1(names[i][0]));
    rows[i].divider->setGeometry(8, 24 + 32 * i, 97, 17);
    rows[i].divider->setChecked(checked[static_cast<std::size_t>(i)]);
  }
  return rows;
}

QString TFRMteiler::pciCaption(bool comma, bool separateAgp) {
  // With the AGP group shown the PCI group holds the PCI dividers only.
  return separateAgp ? Tr(comma, "PCI", "Teiler für PCI") : Tr(comma, "AGP / PCI", "Teiler für AGP u. PCI");
}

void TFRMteiler::ApplyLanguage(bool comma) {
  comma_ = comma;
  setWindowTitle(Tr(comma, "Divider", "Teiler"));
  GBOXpci->setTitle(pciCaption(comma, CBOXteiler->isChecked()));
  GBOXagp->setTitle(Tr(comma, "AGP", "Teiler für AGP"));
  const char* pciDividers[3] = {"1/4", "1/5", "1/6"};
  const char* agpDividers[3] = {"1/2", "2/5", "1/3"};
  const std::array<std::string, 3> thresholds = calc::DefaultThresholds(comma);
  for (int i = 0; i < 3; ++i) {
    const QString english = QStringLiteral("Divider %1 at");
    const QString german = QStringLiteral("Teiler %1 ab");
    pciRows_[i].divider->setText((comma ? german : english).arg(QLatin1String(pciDividers[i])));
    agpRows_[i].divider->setText((comma ? german : english).arg(QLatin1String(agpDividers[i])));
    const QString threshold = QString::fromStdString(thresholds[static_cast<std::size_t>(i)]);
    pciRows_[i].threshold->setProgramText(threshold);
    agpRows_[i].threshold->setProgramText(threshold);
    const QString mhz = QStringLiteral(" (MHz)");
    pciRows_[i].threshold->setAccessibleName(QStringLiteral("PCI: ") + pciRows_[i].divider->text() + mhz);
    agpRows_[i].threshold->setAccessibleName(QStringLiteral("AGP: ") + agpRows_[i].divider->text() + mhz);
  }
  CBOXteiler->setText(Tr(comma, "seperate divider for AGP", "unabhängige Teiler für AGP"));
  BTNteiler->setText(Tr(comma, "Close", "Schließen"));
}

calc::DividerTable TFRMteiler::readTable(const std::array<Row, 3>& rows) {
  calc::DividerTable table;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    table.thresholds[i] = rows[i].threshold->text().toStdString();
    table.switches[i] = rows[i].divider->isChecked();
  }
  return table;
}

calc::DividerSettings TFRMteiler::settings() const {
  return {readTable(pciRows_), CBOXteiler->isChecked(), readTable(agpRows_)};
}

void TFRMteiler::CBOXteilerClick(bool checked) {
  setClientHeight(checked ? kExpandedHeight : kCollapsedHeight);
  BTNteiler->move(BTNteiler->x(), checked ? 288 : 160);
  GBOXagp->setVisible(checked);
  GBOXagp->setEnabled(checked);
  GBOXpci->setTitle(pciCaption(comma_, checked));
}

void ShowDialogCentred(FadingDialog* dialog) {
  dialog->arm();
  dialog->exec();
}

}  // namespace ui
