// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "behaviour/view.h"
#include "ui/widget_view.h"

namespace ui {

// Passes the dialog behaviour's calls on to the Qt dialog, looking controls up by name at each
// use.
class FadingDialog;

// A dialog's view on its Qt widgets.
class DialogWindowView : public WidgetView<behaviour::DialogView> {
 public:
  DialogWindowView(FadingDialog* dialog, QWidget* mainWindow);

  behaviour::Size outerSize() const override;
  void moveTo(behaviour::Point outerTopLeft) override;
  // Returns once exec() ends, so close() has to come from an event handled meanwhile.
  void showModal() override;
  void close() override;
  bool onScreen() const override;
  void awaitFirstFrame() override;
  void setClientHeight(int height) override;
  // Keeps the control's x; an unknown name throws std::logic_error.
  void moveControl(std::string_view control, int top) override;
  void showGroup(std::string_view group, bool shown) override;

 private:
  FadingDialog* dialog_;
  QWidget* mainWindow_;
};

}  // namespace ui
