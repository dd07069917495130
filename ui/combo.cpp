// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/combo.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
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
  // follows every pick and, through markSelected, every change of the text.
  connect(this, &QComboBox::activated, this, [this](int index) {
    pick(index);
    finishCloseUp();
  });
  connect(this, &QComboBox::currentIndexChanged, this, &ComboBox::pick);
  // Qt hides the list's frame itself when the program loses the activation,
  // without going through hidePopup; the frame's hiding sees every close.
  view()->parentWidget()->installEventFilter(this);
  view()->installEventFilter(this);
}

void ComboBox::setSelectedIndex(int index) {
  // A change of Qt's current index reports itself.
  if (index == currentIndex()) {
    pick(index);
  } else {
    setCurrentIndex(index);
  }
}

void ComboBox::pick(int index) {
  selected_ = index;
  emit picked(index);
}

void ComboBox::setTypingLimit(int limit) { edit_->setTypingLimit(limit); }

void ComboBox::setProgramText(const QString& text) { edit_->setProgramText(text); }

void ComboBox::showPopup() {
  QComboBox::showPopup();
  // The open list starts on the selected item: Qt would take its own current
  // index, which does not follow the text, and without one the list view makes
  // its first row current as it takes the focus.
  QItemSelectionModel* rows = view()->selectionModel();
  if (selected_ == kNone) {
    rows->clear();
  } else {
    rows->setCurrentIndex(model()->index(selected_, modelColumn(), rootModelIndex()),
                          QItemSelectionModel::ClearAndSelect);
  }
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view() && event->type() == QEvent::KeyPress) {
    // Qt keeps a list without a current row open on Enter; it closes, picking nothing.
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !view()->currentIndex().isValid()) {
      hidePopup();
      return true;
    }
  }
  if (watched != view() && event->type() == QEvent::Hide && !closeUpPending_) {
    // A pick updates the index only after the list is hidden, and then reports
    // it as activated; a list closed without a pick reports nothing, so a
    // queued call stands in for that.
    closeUpPending_ = true;
    QTimer::singleShot(0, this, &ComboBox::finishCloseUp);
  }
  return QComboBox::eventFilter(watched, event);
}

void ComboBox::finishCloseUp() {
  if (!closeUpPending_) return;
  closeUpPending_ = false;
  emit closedUp();
}

}  // namespace ui
