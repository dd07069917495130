// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/edit.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <algorithm>

namespace ui {

namespace {

int Length(const QString& text) { return static_cast<int>(text.size()); }

// A single-line field takes the first line of what is pasted or dropped.
int FirstLine(const QString& text, int from, int length) {
  for (int i = 0; i < length; ++i) {
    const QChar c = text.at(from + i);
    if (c == u'\n' || c == u'\r') return i;
  }
  return length;
}

}  // namespace

Edit::Edit(QWidget* parent) : QLineEdit(parent) {}

void Edit::setColours(const QColor& background, const QColor& text) {
  QPalette p = palette();
  p.setColor(QPalette::Base, background);
  p.setColor(QPalette::Text, text);
  setPalette(p);
}

// Every way the user puts text into the field runs through here: QLineEdit
// inserts it, then the insertion is cut to what the limit leaves, so a field
// that holds a longer program text can be shortened but never lengthened.
template <typename Change>
void Edit::asTyping(int replaced, Change&& change) {
  const QString before = text();
  change();
  cutInsertion(before, replaced);
}

void Edit::cutInsertion(const QString& before, int replaced) {
  const QString after = text();
  const int inserted = Length(after) - Length(before) + replaced;
  // QLineEdit leaves the cursor behind what it inserted.
  const int end = cursorPosition();
  const int start = end - inserted;
  if (inserted <= 0 || start < 0) return;
  const int kept = Length(before) - replaced;
  if (QStringView(after).left(start) != QStringView(before).left(start) ||
      QStringView(after).mid(end) != QStringView(before).right(kept - start))
    return;  // not a plain insertion (an undo, say): nothing to cut
  int allowed = FirstLine(after, start, inserted);
  if (limit_ != kNoLimit) allowed = std::min(allowed, std::max(0, limit_ - kept));
  if (allowed == inserted) return;
  setSelection(start + allowed, inserted - allowed);
  del();
}

void Edit::keyPressEvent(QKeyEvent* event) {
  asTyping(Length(selectedText()), [&] { QLineEdit::keyPressEvent(event); });
}

void Edit::inputMethodEvent(QInputMethodEvent* event) {
  asTyping(Length(selectedText()), [&] { QLineEdit::inputMethodEvent(event); });
}

void Edit::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  pressed_ = event->button() == Qt::LeftButton;
}

void Edit::mouseReleaseEvent(QMouseEvent* event) {
  // The middle button pastes the X selection where it was pressed.
  asTyping(0, [&] { QLineEdit::mouseReleaseEvent(event); });
  const bool click = pressed_ && event->button() == Qt::LeftButton &&
                     rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) emit clicked();
}

void Edit::dropEvent(QDropEvent* event) {
  asTyping(0, [&] { QLineEdit::dropEvent(event); });
}

void Edit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The menu's paste runs after this returns, and the text cannot change while
  // the menu is open; queued, the cut comes after whatever the action did.
  const QString before = text();
  const int replaced = Length(selectedText());
  connect(menu, &QMenu::triggered, this, [this, before, replaced] { cutInsertion(before, replaced); },
          Qt::QueuedConnection);
  menu->popup(event->globalPos());
}

void Edit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // A message box, another application or a context menu takes the focus
  // without the user leaving the field; so does the window being disabled or
  // hidden, as in the exit sequence.
  const Qt::FocusReason reason = event->reason();
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
  if (!isEnabled() || !window()->isVisible()) return;
  emit exited();
}

}  // namespace ui
