// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QComboBox>

namespace ui {

class Edit;

// An editable drop-down list: a pick (by the user or the program) selects its
// item and says so with picked; the window decides what a new text selects
// (markSelected). Nothing typed is ever added to the list, and closedUp
// fires every time the drop-down closes, however it closes, after the pick
// has taken effect. With no item selected the open list has no current row,
// so Enter picks nothing.
class ComboBox : public QComboBox {
  Q_OBJECT

 public:
  static constexpr int kNone = -1;

  explicit ComboBox(QWidget* parent = nullptr);

  int selectedIndex() const { return selected_; }
  // A pick by the program: the item's text, and picked.
  void setSelectedIndex(int index);
  // The item the open list starts on, the text left as it is.
  void markSelected(int index) { selected_ = index; }

  void setTypingLimit(int limit);
  void setProgramText(const QString& text);

  void showPopup() override;

 signals:
  void closedUp();
  void picked(int index);

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void finishCloseUp();

  void pick(int index);

  Edit* edit_;
  int selected_ = kNone;
  bool closeUpPending_ = false;
};

}  // namespace ui
