// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window on Qt: its widgets, built from the window's table in
// forms/, and its view; what the window does lives in behaviour/. An event
// takes this path: Qt delivers a click, a list's close-up, a pick, a typed
// text, a field's exit or the timer's tick to a slot here, which makes the
// one call of the behaviour's for it, by the control's name; the behaviour
// reads and writes the widgets through the view (ui/main_view.h).
#include <QWidget>
#include <functional>

#include "behaviour/main.h"
#include "ui/main_view.h"

class QTimer;

namespace ui {

using MarkSource = behaviour::MarkSource;

class TFRMquirvantor : public QWidget {
  Q_OBJECT

 public:
  explicit TFRMquirvantor(MarkSource systemMark, QWidget* parent = nullptr);

  behaviour::TFRMquirvantor& behaviour() { return behaviour_; }
  MainWindowView& view() { return view_; }
  const MainWindowView& view() const { return view_; }

  // How the exit sequence ends the process; tests put something harmless here.
  void setExitAction(std::function<void()> action) { view_.setExitAction(std::move(action)); }

  // What the behaviour chose: the language flag and the system mark in force.
  bool decimalComma() const { return behaviour_.decimalComma(); }
  char systemMark() const { return behaviour_.systemMark(); }

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void connectHandlers();

  QTimer* Timer1;
  MainWindowView view_;
  behaviour::TFRMquirvantor behaviour_;
};

}  // namespace ui
