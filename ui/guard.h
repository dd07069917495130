// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <exception>
#include <string_view>

class QWidget;

namespace ui {

// The caption of the program's message boxes: the executable's file name up
// to its first dot.
QString ApplicationTitle();

// The error report: the message (with a full stop when it ends in a letter),
// the error icon and an OK button; modal until confirmed.
void ShowErrorReport(QWidget* window, std::string_view message);

// A plain OK box with the application title, modal until confirmed.
void ShowPlainMessage(QWidget* window, std::string_view message);

void ReportException(QWidget* window, std::exception_ptr error);

// Runs one event handler: an error stops it, is reported, and never reaches
// Qt's event loop. Whatever the handler wrote before the error stays written.
template <typename Handler>
void Guarded(QWidget* window, Handler&& handler) {
  try {
    handler();
  } catch (...) {
    ReportException(window, std::current_exception());
  }
}

}  // namespace ui
