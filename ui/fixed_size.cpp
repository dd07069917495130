// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fixed_size.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace ui {

namespace {

constexpr Qt::WindowStates kBlownUp = Qt::WindowMaximized | Qt::WindowFullScreen;

class FixedSizeKeeper : public QObject {
 public:
  explicit FixedSizeKeeper(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Queued: the change is Qt's report of the window manager's doing, and
    // Qt takes a new state only once it has finished with that report.
    if (watched == window_ && event->type() == QEvent::WindowStateChange && (window_->windowState() & kBlownUp))
      QTimer::singleShot(0, window_, [window = window_] { window->setWindowState(window->windowState() & ~kBlownUp); });
    return false;
  }

 private:
  QWidget* window_;
};

}  // namespace

void KeepFixedSize(QWidget* window) { new FixedSizeKeeper(window); }

}  // namespace ui
