#include "ui/combo.h"

#include <QAbstractItemView>
#include <QTimer>

#include "ui/edit.h"

namespace ui {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent), edit_(new Edit(this)) {
  setEditable(true);
  setLineEdit(edit_);
  setInsertPolicy(QComboBox::NoInsert);
  // Inline completion would change the text behind the user's back.
  setCompleter(nullptr);
  connect(this, &QComboBox::activated, this, [this](int index) { selected_ = index; });
  connect(edit_, &QLineEdit::textEdited, this, &ComboBox::followEdit);
}

void ComboBox::setSelectedIndex(int index) {
  setCurrentIndex(index);
  selected_ = index;
}

void ComboBox::setTypingLimit(int limit) { edit_->setTypingLimit(limit); }

void ComboBox::setProgramText(const QString& text) { edit_->setProgramText(text); }

void ComboBox::followEdit(const QString& text) {
  selected_ = findText(text, Qt::MatchFixedString);  // fixed string ignores case
}

void ComboBox::hidePopup() {
  const bool wasOpen = view()->isVisible();
  QComboBox::hidePopup();
  // Queued: after a pick Qt updates the index only once this returns.
  if (wasOpen) QTimer::singleShot(0, this, &ComboBox::closedUp);
}

}  // namespace ui
