// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>

#include "groups/dividers.h"
#include "forms/form.h"
#include "forms/teiler_form.h"
#include "ui/dialog.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace ui {

class Edit;

// The divider settings: its controls are the settings the CPU calculation
// reads, at every click, whether the dialog is open or not.
class TFRMteiler : public FadingDialog {
  Q_OBJECT

 public:
  explicit TFRMteiler(QWidget* mainWindow);

  // Texts of the language, and the six thresholds back at their defaults.
  void ApplyLanguage(forms::Language language);

  groups::DividerSettings settings() const;

 private:
  struct Row {
    QCheckBox* divider;
    Edit* threshold;
  };
  using Rows = std::array<Row, 3>;
  Rows findRows(const std::array<forms::DividerRow, 3>& names);
  static groups::DividerTable readTable(const Rows& rows);

  void CBOXteilerClick(bool checked);

  QGroupBox* GBOXpci;
  QGroupBox* GBOXagp;
  QCheckBox* CBOXteiler;
  QPushButton* BTNteiler;
  Rows pciRows_;
  Rows agpRows_;
  forms::Language language_;
};

// Presents a dialog centred over the main window, fading in, and returns once
// it has been closed.
void ShowDialogCentred(FadingDialog* dialog);

}  // namespace ui
