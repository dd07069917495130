// SPDX-License-Identifier: GPL-3.0-or-later
#include "latency/windows.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/numbers.h"
#include "ui/system_locale.h"

namespace bench {

Windows::Windows() {
  ui::DecimalComma = false;
  ui::UseSystemDecimalMark(".");
  windows_ = std::make_unique<ui::Windows>();
  windows_->main.setExitAction([] {});
  windows_->main.FormActivate();

  // Runs only inside a message box's own event loop: the timed loops have none.
  QObject::connect(&answerer_, &QTimer::timeout, [this] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    ++boxes_;
    box->done(QMessageBox::Ok);
  });
  answerer_.start(5);
}

}  // namespace bench
