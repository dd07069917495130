#include "ui/edit.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPalette>
#include <algorithm>

namespace ui {

namespace {
// QLineEdit's own default, which stands for "no limit".
constexpr int kQtUnlimited = 32767;
}  // namespace

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
  // Qt cuts the text at maxLength, so maxLength follows the text down to the
  // typing limit: a longer text written by the program stays whole, the user
  // can delete from it but not type into it.
  connect(this, &QLineEdit::textChanged, this,
          [this](const QString& text) { fitMaxLength(static_cast<int>(text.size())); });
  fitMaxLength(0);
}

void Edit::setTypingLimit(int limit) {
  limit_ = limit;
  fitMaxLength(static_cast<int>(text().size()));
}

void Edit::setProgramText(const QString& text) {
  fitMaxLength(static_cast<int>(text.size()));
  setText(text);
}

void Edit::fitMaxLength(int length) {
  setMaxLength(limit_ == kNoLimit ? std::max(kQtUnlimited, length) : std::max(limit_, length));
}

void Edit::setColours(const QColor& background, const QColor& text) {
  QPalette p = palette();
  p.setColor(QPalette::Base, background);
  p.setColor(QPalette::Text, text);
  setPalette(p);
}

void Edit::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  pressed_ = event->button() == Qt::LeftButton;
}

void Edit::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  const bool click = pressed_ && event->button() == Qt::LeftButton &&
                     rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) emit clicked();
}

void Edit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // A message box, another application or a context menu takes the focus
  // without the user leaving the field.
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) emit exited();
}

void MakeDisplayField(Edit* field) {
  QFont bold = field->font();
  bold.setBold(true);
  field->setFont(bold);
  QPalette p = field->palette();
  p.setColor(QPalette::Disabled, QPalette::Base, Qt::black);
  field->setPalette(p);
  field->setFocusPolicy(Qt::NoFocus);
  field->setEnabled(false);
}

}  // namespace ui
