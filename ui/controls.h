// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QSize>
#include <QWidget>
#include <stdexcept>
#include <string_view>

#include "forms/form.h"
#include "ui/text.h"

class QLabel;

namespace ui {

// The program's fixed-layout controls, built from a form's table: placed in
// client pixels, created in tab order within each parent and named after
// their rows, so that tests and assistive tools find them.
void BuildControls(QWidget* window, const forms::Form& form);

// A control of this window, not of a dialog it owns, by its name.
QWidget* FindControl(QWidget* window, std::string_view name);

// A control the window was built with, looked up once by its name.
template <typename T>
T* Control(QWidget* window, std::string_view name) {
  T* control = qobject_cast<T*>(FindControl(window, name));
  if (!control) throw std::logic_error("no control " + std::string(name));
  return control;
}

QFont WindowFont(forms::Font kind = forms::Font::Normal);

// A control's text: an edit's or a list's whole text, a label's (sized to
// it), a button's, a check box's or a group's caption.
void SetText(QWidget* control, const QString& text);

// Title only: no system menu, no minimise, maximise or close box; fixed size.
void MakeFixedWindow(QWidget* window, QSize clientSize, Qt::WindowType kind = Qt::Window);
void SetFixedClientSize(QWidget* window, QSize clientSize);

}  // namespace ui
