// SPDX-License-Identifier: GPL-3.0-or-later
#include "latency/windows.h"

#include <QApplication>
#include <QMessageBox>


namespace bench {

Windows::Windows() {
  windows_ = std::make_unique<ui::Windows>([] { return '.'; });
  windows_->main.setExitAction([] {});
  windows_->main.behaviour().FormActivate();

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
