// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>

#include "calc/cpu.h"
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
  void ApplyLanguage(bool comma);

  calc::DividerSettings settings() const;

 private:
  struct Row {
    QCheckBox* divider;
    Edit* threshold;
  };
  std::array<Row, 3> makeRows(QGroupBox* group, const char* const names[3][3],
                              const std::array<bool, 3>& checked);
  static calc::DividerTable readTable(const std::array<Row, 3>& rows);
  static QString pciCaption(bool comma, bool separateAgp);

  void CBOXteilerClick(bool checked);

  QGroupBox* GBOXpci;
  QGroupBox* GBOXagp;
  QCheckBox* CBOXteiler;
  QPushButton* BTNteiler;
  std::array<Row, 3> pciRows_;
  std::array<Row, 3> agpRows_;
  bool comma_ = false;
};

// Presents a dialog centred over the main window, fading in, and returns once
// it has been closed.
void ShowDialogCentred(FadingDialog* dialog);

}  // namespace ui
