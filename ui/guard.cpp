// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/guard.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>

#include "forms/box_caption.h"
#include "numtext/error.h"

namespace ui {

namespace {

// Shows UTF-8 messages in modal boxes: ReportException takes the text out of an exception and
// hands it to ShowErrorReport, which, like ShowPlainMessage, ends in ShowBox. The calls return
// once the box is closed.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void ShowBox(QWidget* window, QMessageBox::Icon icon, const QString& text) {
  // The box belongs to the top-level window around the given widget; a null window gives a box
  // without an owner, and then nothing is activated afterwards.
  QPointer<QWidget> owner = window ? window->window() : nullptr;
  QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok, owner);
  box.setObjectName(QStringLiteral("messageBox"));
  box.exec();
  // Without a window manager Qt leaves the window inactive after a modal box.
  if (owner) owner->activateWindow();
}

}  // namespace

QString ApplicationTitle() {
  return FromUtf8(forms::BoxCaption(QCoreApplication::applicationFilePath().toStdString()));
}

void ShowErrorReport(QWidget* window, std::string_view message) {
  ShowBox(window, QMessageBox::Critical, FromUtf8(numtext::ReportText(message)));
}

void ShowPlainMessage(QWidget* window, std::string_view message) {
  ShowBox(window, QMessageBox::NoIcon, FromUtf8(message));
}

void ReportException(QWidget* window, std::exception_ptr error) {
  ShowErrorReport(window, numtext::MessageOf(error));
}

}  // namespace ui
