// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_view.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTimer>
#include <QWindow>

#include "ui/combo.h"
#include "ui/edit.h"

namespace ui {

MainWindowView::MainWindowView(QWidget* window, QTimer* timer, std::function<void()> exitAction)
    : WidgetView(window), timer_(timer), exitAction_(std::move(exitAction)) {}

void MainWindowView::setItems(std::string_view list, std::span<const std::string> items) {
  auto* combo = Control<ComboBox>(window(), list);
  combo->clear();
  for (const std::string& item : items) combo->addItem(FromUtf8(item));
  combo->setSelectedIndex(ComboBox::kNone);
  combo->setProgramText({});
}

void MainWindowView::setSelection(std::string_view list, int item) {
  Control<ComboBox>(window(), list)->markSelected(item);
}

void MainWindowView::setRole(std::string_view field, behaviour::Role role) {
  auto* edit = Control<Edit>(window(), field);
  if (role == behaviour::Role::Input) {
    edit->setColours(QGuiApplication::palette().color(QPalette::Active, QPalette::Base), Qt::black);
  } else {
    edit->setTypingLimit(Edit::kNoLimit);
    edit->setColours(Qt::black, QColor(128, 128, 128));
  }
}

void MainWindowView::setEnabled(bool enabled) { window()->setEnabled(enabled); }

void MainWindowView::stopTimer() { timer_->stop(); }

behaviour::Rect MainWindowView::outerRect() const {
  // From the window handle: QWidget keeps the first frame it saw, which on
  // X11 may be the window manager's frame before it was sized to the window.
  const QRect frame = window()->windowHandle()->frameGeometry();
  return {frame.left(), frame.top(), frame.width(), frame.height()};
}

void MainWindowView::end() { exitAction_(); }

}  // namespace ui
