// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLineEdit>

namespace ui {

// A single-line edit field as the calculator needs it: the typing limit limits
// only what the user types, pastes or drops, never a text the program writes;
// a click (press and release inside the field) and leaving the field for
// another control of the same window are signals of their own.
class Edit : public QLineEdit {
  Q_OBJECT

 public:
  static constexpr int kNoLimit = 0;

  explicit Edit(QWidget* parent = nullptr);

  void setTypingLimit(int limit) { limit_ = limit; }
  int typingLimit() const { return limit_; }

  // Writes the whole text; the typing limit stays as it is.
  void setProgramText(const QString& text) { setText(text); }

  void setColours(const QColor& background, const QColor& text);

 signals:
  void clicked();
  void exited();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  template <typename Change>
  void asTyping(int replaced, Change&& change);
  void cutInsertion(const QString& before, int replaced);

  int limit_ = kNoLimit;
  bool pressed_ = false;
};

}  // namespace ui
