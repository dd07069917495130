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
  // Qt keeps its current index while the text is edited; the selection here
  // follows every pick and every change of the text instead.
  connect(this, &QComboBox::activated, this, [this](int index) {
    selected_ = index;
    finishCloseUp();
  });
  connect(this, &QComboBox::currentIndexChanged, this, [this](int index) { selected_ = index; });
  connect(edit_, &QLineEdit::textChanged, this, &ComboBox::followEdit);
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
  if (!wasOpen) return;
  // A pick updates the index only after this returns, and then reports it as
  // activated; a list closed without a pick reports nothing, so a queued call
  // stands in for that.
  closeUpPending_ = true;
  QTimer::singleShot(0, this, &ComboBox::finishCloseUp);
}

void ComboBox::finishCloseUp() {
  if (!closeUpPending_) return;
  closeUpPending_ = false;
  emit closedUp();
}

}  // namespace ui
