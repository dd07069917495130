// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widget_view.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWindow>
#include <stdexcept>

namespace ui {

// Reads and changes Qt widgets for the views, which know them only as QWidget: each function finds
// the concrete class by trying casts. Reading a text or a tick from a widget that has none throws
// a logic_error with the object's name, so a wrong control name shows up at once.
std::string TextOf(const QWidget* control) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return Utf8(edit->text());
  if (const auto* list = qobject_cast<const QComboBox*>(control)) return Utf8(list->currentText());
  if (const auto* label = qobject_cast<const QLabel*>(control)) return Utf8(label->text());
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return Utf8(button->text());
  if (const auto* group = qobject_cast<const QGroupBox*>(control)) return Utf8(group->title());
  throw std::logic_error("no text in " + Utf8(control->objectName()));
}

bool CheckedOf(const QWidget* control) {
  const auto* button = qobject_cast<const QAbstractButton*>(control);
  if (!button) throw std::logic_error("nothing to tick in " + Utf8(control->objectName()));
  return button->isChecked();
}

// setWindowTitle comes first because it passes the plain caption on to an existing native window,
// which would overwrite the padded title.
void SetCaption(QWidget* window, const QString& caption) {
  window->setWindowTitle(caption);
  QWindow* handle = window->windowHandle();
  if (!handle) return;  // made later with the plain caption
  qsizetype blanks = 0;
  while (blanks < caption.size() && caption[blanks] == u' ') ++blanks;
  if (blanks == 0) return;
  // With two leading blanks before "Hi", blanks is 2 and the title becomes zero-width space,
  // blank, zero-width space, blank, "Hi".
  handle->setTitle(QStringLiteral("\u200B ").repeated(blanks) + caption.mid(blanks));
}

void SetAccessibleName(QWidget* control, const QString& name) {
  control->setAccessibleName(name);
  // Relies on the combo box being editable, since only then does it have a line edit.
  if (auto* list = qobject_cast<QComboBox*>(control)) list->lineEdit()->setAccessibleName(name);
}

}  // namespace ui
