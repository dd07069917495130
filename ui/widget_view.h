// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every window's view does with Qt's widgets, for the main window's
// view and the dialogs'.
#include <QWidget>
#include <string>
#include <string_view>

#include "behaviour/view.h"
#include "ui/box.h"
#include "ui/controls.h"
#include "ui/fade.h"
#include "ui/text.h"

namespace ui {

std::string TextOf(const QWidget* control);
bool CheckedOf(const QWidget* control);
// A list is heard by its text on Linux: its edit field is named as well.
void SetAccessibleName(QWidget* control, const QString& name);
// The window keeps the caption as its title; the window system is handed
// one that looks the same, with a zero-width space before each leading
// blank. KWin drops the leading blanks, no-break and figure spaces as
// well, and would show the caption that the blink pushes right where it
// was; blanks kept apart by another character it leaves as they are.
void SetCaption(QWidget* window, const QString& caption);

template <typename View>
class WidgetView : public View {
 public:
  explicit WidgetView(QWidget* window) : window_(window) {}

  std::string text(std::string_view control) const override { return TextOf(Control<QWidget>(window_, control)); }
  void setText(std::string_view control, std::string_view text) override {
    SetText(Control<QWidget>(window_, control), FromUtf8(text));
  }
  bool checked(std::string_view control) const override { return CheckedOf(Control<QWidget>(window_, control)); }
  void setAccessibleName(std::string_view control, std::string_view name) override {
    SetAccessibleName(Control<QWidget>(window_, control), FromUtf8(name));
  }
  void setCaption(std::string_view caption) override { SetCaption(window_, FromUtf8(caption)); }
  void setOpacity(int alpha) override { ShowOpacity(window_, alpha); }
  void showBox(behaviour::Box kind, std::string_view caption, std::string_view text) override {
    ShowBox(window_, kind, caption, text);
  }

 protected:
  QWidget* window() const { return window_; }

 private:
  QWidget* window_;
};

}  // namespace ui
