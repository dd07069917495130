// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

#include "behaviour/view.h"
#include "ui/widget_view.h"

// Lets the behaviour drive the main window's Qt widgets through an abstract interface, with lists
// and fields addressed by name.
class QTimer;

namespace ui {

// The main window's view on its Qt widgets.
class MainWindowView : public WidgetView<behaviour::MainView> {
 public:
  MainWindowView(QWidget* window, QTimer* timer, std::function<void()> exitAction);
  // Replaces what end() runs from now on.
  void setExitAction(std::function<void()> action) { exitAction_ = std::move(action); }

  void setItems(std::string_view list, std::span<const std::string> items) override;
  void setSelection(std::string_view list, int item) override;
  void setRole(std::string_view field, behaviour::Role role) override;
  void setEnabled(bool enabled) override;
  void stopTimer() override;
  behaviour::Rect outerRect() const override;
  void end() override;

 private:
  // Borrowed: the view stops the timer but neither starts nor deletes it.
  QTimer* timer_;
  std::function<void()> exitAction_;
};

}  // namespace ui
