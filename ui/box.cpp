// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>

#include "forms/box_caption.h"
#include "ui/text.h"

namespace ui {

std::string ProgramBoxCaption() {
  return forms::BoxCaption(QCoreApplication::applicationFilePath().toStdString());
}

void ShowBox(QWidget* window, behaviour::Box kind, std::string_view caption, std::string_view text) {
  QPointer<QWidget> owner = window ? window->window() : nullptr;
  const QMessageBox::Icon icon = kind == behaviour::Box::Error ? QMessageBox::Critical : QMessageBox::NoIcon;
  QMessageBox box(icon, FromUtf8(caption), FromUtf8(text), QMessageBox::Ok, owner);
  box.setObjectName(QStringLiteral("messageBox"));
  box.exec();
  // Without a window manager Qt leaves the window inactive after a modal box.
  if (owner) owner->activateWindow();
}

}  // namespace ui
