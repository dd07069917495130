// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about.h"

#include <QLabel>
#include <QPushButton>

#include "ui/controls.h"

namespace ui {

TFRMabout::TFRMabout(QWidget* mainWindow) : FadingDialog(mainWindow, QSize(161, 181)) {
  setObjectName(QStringLiteral("FRMabout"));
  setWindowTitle(QStringLiteral("About"));
  LBLautor = MakeLabel(this, "LBLautor", QPoint(8, 8));
  MakeLabel(this, "Label2", QPoint(8, 24), QStringLiteral("Quirvantor Team"), FontKind::LargeBold);
  MakeLabel(this, "Label3", QPoint(8, 56), QStringLiteral("ICQ:"));
  MakeLabel(this, "Label4", QPoint(8, 72), QStringLiteral("000000000"), FontKind::Bold);
  MakeLabel(this, "Label5", QPoint(8, 96), QStringLiteral("Email:"));
  MakeLabel(this, "Label6", QPoint(8, 112), QStringLiteral("team@example.org"), FontKind::Bold);
  MakeLabel(this, "Label7", QPoint(8, 128), QStringLiteral("help@example.org"), FontKind::Bold);
  BTNabout = MakeButton(this, "BTNabout", QRect(43, 152, 75, 25));
  connect(BTNabout, &QPushButton::clicked, this, &FadingDialog::fadeOutAndClose);
}

void TFRMabout::ApplyLanguage(bool comma) {
  SetLabelText(LBLautor, Tr(comma, "Author:", "Autor:"));
  BTNabout->setText(Tr(comma, "Close", "Schließen"));
}

}  // namespace ui
