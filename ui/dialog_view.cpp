// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog_view.h"

#include "ui/composited_frame.h"
#include "ui/dialog.h"

namespace ui {

DialogWindowView::DialogWindowView(FadingDialog* dialog, QWidget* mainWindow)
    : WidgetView(dialog), dialog_(dialog), mainWindow_(mainWindow) {}

// Asked once per showing, just before it: the frame the window manager will
// draw is asked then.
behaviour::Size DialogWindowView::outerSize() const {
  const QSize outer = dialog_->outerSizeForShowing();
  return {outer.width(), outer.height()};
}

void DialogWindowView::moveTo(behaviour::Point outerTopLeft) {
  dialog_->placeAt(QPoint(outerTopLeft.x, outerTopLeft.y));
}

void DialogWindowView::showModal() {
  dialog_->exec();
  // Without a window manager Qt leaves the main window inactive afterwards.
  mainWindow_->activateWindow();
}

void DialogWindowView::close() { dialog_->accept(); }

bool DialogWindowView::onScreen() const { return dialog_->onScreen(); }

void DialogWindowView::awaitFirstFrame() { AwaitComposedFrame(dialog_); }

void DialogWindowView::setClientHeight(int height) { dialog_->setClientHeight(height); }

void DialogWindowView::moveControl(std::string_view control, int top) {
  QWidget* widget = Control<QWidget>(dialog_, control);
  widget->move(widget->x(), top);
}

void DialogWindowView::showGroup(std::string_view group, bool shown) {
  QWidget* widget = Control<QWidget>(dialog_, group);
  widget->setVisible(shown);
  widget->setEnabled(shown);
}

}  // namespace ui
