// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/minimise_together.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace ui {

namespace {

class MinimisedTogether : public QObject {
 public:
  MinimisedTogether(QWidget* dialog, QWidget* mainWindow)
      : QObject(dialog), dialog_(dialog), mainWindow_(mainWindow) {
    dialog->installEventFilter(this);
    mainWindow->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Queued: the change is Qt's report of the window manager's doing, and
    // Qt takes a new state only once it has finished with that report.
    if (event->type() == QEvent::WindowStateChange && (watched == dialog_ || watched == mainWindow_))
      QTimer::singleShot(0, this, [this, changed = static_cast<QWidget*>(watched)] { follow(changed); });
    return false;
  }

 private:
  void follow(QWidget* changed) {
    if (!dialog_->isVisible()) return;
    QWidget* other = changed == dialog_ ? mainWindow_ : dialog_;
    if (changed->isMinimized()) {
      if (!other->isMinimized()) other->showMinimized();
      return;
    }
    if (other->isMinimized()) other->showNormal();
    dialog_->raise();
    dialog_->activateWindow();
  }

  QWidget* dialog_;
  QWidget* mainWindow_;
};

}  // namespace

void MinimiseTogether(QWidget* dialog, QWidget* mainWindow) { new MinimisedTogether(dialog, mainWindow); }

}  // namespace ui
