// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QTimer>
#include <cstdlib>
#include <string>

#include "forms/main_form.h"
#include "ui/box.h"
#include "ui/combo.h"
#include "ui/controls.h"
#include "ui/edit.h"

namespace ui {

namespace {

QTimer* MakeTimer1(QWidget* window) {
  auto* timer = new QTimer(window);
  timer->setObjectName(QStringLiteral("Timer1"));
  timer->setInterval(2000);
  return timer;
}

}  // namespace

// The exit sequence ends the process at once, as the program always has:
// std::_Exit runs no destructors and no atexit handlers, so nothing of Qt's
// teardown can show or block after the last fade.
TFRMquirvantor::TFRMquirvantor(MarkSource systemMark, QWidget* parent)
    : QWidget(parent),
      Timer1(MakeTimer1(this)),
      view_(this, Timer1, [] { std::_Exit(EXIT_SUCCESS); }),
      behaviour_(view_, std::move(systemMark), ProgramBoxCaption()) {
  const forms::Form& form = forms::MainForm();
  setObjectName(FromUtf8(form.name));
  MakeFixedWindow(this, QSize(form.client.width, form.client.height));
  move(form.design.left, form.design.top);
  setWindowTitle(FromUtf8(form.caption));
  BuildControls(this, form);
  Timer1->start();
  connectHandlers();
}

void TFRMquirvantor::connectHandlers() {
  connect(Timer1, &QTimer::timeout, this, [this] { behaviour_.Timer1Timer(); });
  for (const forms::Control& row : forms::MainForm().controls) {
    const std::string name(row.name);
    QWidget* control = Control<QWidget>(this, name);
    if (auto* button = qobject_cast<QAbstractButton*>(control))
      connect(button, &QAbstractButton::clicked, this, [this, name] { behaviour_.Click(name); });
    if (auto* edit = qobject_cast<Edit*>(control)) {
      connect(edit, &Edit::clicked, this, [this, name] { behaviour_.Click(name); });
      connect(edit, &Edit::exited, this, [this, name] { behaviour_.Exit(name); });
    }
    if (auto* list = qobject_cast<ComboBox*>(control)) {
      connect(list, &ComboBox::picked, this, [this, name](int item) { behaviour_.Picked(name, item); });
      connect(list, &QComboBox::editTextChanged, this,
              [this, name](const QString& text) { behaviour_.Typed(name, Utf8(text)); });
      connect(list, &ComboBox::closedUp, this, [this, name] { behaviour_.CloseUp(name); });
    }
  }
}

void TFRMquirvantor::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Without a window manager a window never becomes active by itself.
  activateWindow();
  QTimer::singleShot(0, this, [this] { behaviour_.FormActivate(); });
}

void TFRMquirvantor::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) behaviour_.FormActivate();
  if (event->type() == QEvent::LocaleChange) behaviour_.SettingsChanged();
}

void TFRMquirvantor::closeEvent(QCloseEvent* event) {
  // The window system's close request ends the program the program's own way.
  event->ignore();
  behaviour_.CloseRequest();
}

}  // namespace ui
