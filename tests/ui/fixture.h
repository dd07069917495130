// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAbstractItemView>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "print.h"
#include "ui/combo.h"
#include "ui/edit.h"
#include "ui/windows.h"

namespace uitest {

// How long the windows may take to come up before a start fails.
inline constexpr int kStartTimeoutMs = 20000;

// Ends the test when a wait for the windows ran out, so that a helper's
// failure ends its caller too, which would go on with a window that is not
// there. The failure is recorded here, where the caller's traces still show
// which case it was; googletest then ends the test body at the exception.
// Only for code the test body runs itself, never from an event-loop callback.
[[noreturn]] void EndTest(const std::string& why);

// A message box as the user saw it.
struct Box {
  QString title;
  QString text;
  QMessageBox::Icon icon;
};

// Answers every message box with OK as soon as it is up, and keeps what it showed.
class BoxAnswerer {
 public:
  BoxAnswerer();
  std::vector<Box> boxes;

 private:
  QTimer poll_;
};

// The program's three windows, started as at program start with the given
// system decimal mark; the exit sequence only counts. A start ends the
// windows of the one before, so a loop over cases just starts again; a main
// window that is not exposed in time ends the test.
class Program : public ::testing::Test {
 protected:
  void start(const char* decimalMark = ".");
  void TearDown() override;

  template <typename T = QWidget>
  T* find(const char* name) const {
    T* widget = main->findChild<T*>(QString::fromLatin1(name));
    if (!widget) widget = teiler->findChild<T*>(QString::fromLatin1(name));
    if (!widget) ADD_FAILURE() << "no control " << name;
    return widget;
  }
  ui::Edit* edit(const char* name) const { return find<ui::Edit>(name); }
  ui::ComboBox* combo(const char* name) const { return find<ui::ComboBox>(name); }

  // Runs body once the dialog is up, faded in and the active window, while its
  // modal showing waits; fails instead of hanging if the dialog never gets
  // there or never closes.
  void whileShown(QDialog* dialog, const std::function<void()>& body);

  // Types into a field as the user does: click into it, select all, type.
  void type(const char* field, const QString& text);
  void click(const char* button);
  QString text(const char* field) const;

  std::unique_ptr<ui::Windows> windows;
  ui::TFRMquirvantor* main = nullptr;
  ui::TFRMabout* about = nullptr;
  ui::TFRMteiler* teiler = nullptr;
  std::unique_ptr<BoxAnswerer> answerer;
  int exits = 0;
  // What the windows read as the system's mark, at start and at a locale change.
  char systemMark = '.';
  // Reading the mark fails instead, as a handler's failure of any kind.
  bool markUnreadable = false;

 private:
  void end();
};

}  // namespace uitest
