// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QComboBox>

namespace ui {

class Edit;

// An editable drop-down list whose selection follows the user: picking an item
// selects it, a new text selects the item with that text (ignoring case) or none.
// Nothing typed is ever added to the list, and closedUp fires every time the
// drop-down closes, however it closes, after the pick has taken effect. With
// no item selected the open list has no current row, so Enter picks nothing.
class ComboBox : public QComboBox {
  Q_OBJECT

 public:
  static constexpr int kNone = -1;

  explicit ComboBox(QWidget* parent = nullptr);

  int selectedIndex() const { return selected_; }
  void setSelectedIndex(int index);

  void setTypingLimit(int limit);
  void setProgramText(const QString& text);

  void showPopup() override;

 signals:
  void closedUp();

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void followEdit(const QString& text);
  void finishCloseUp();

  Edit* edit_;
  int selected_ = kNone;
  bool closeUpPending_ = false;
};

}  // namespace ui
