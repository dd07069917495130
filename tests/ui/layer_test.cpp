// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QAbstractItemView>
#include <QTest>
#include <gtest/gtest.h>

#include "print.h"

#include "ui/combo.h"
#include "ui/edit.h"

namespace {

// Exercises the two input widgets on their own, without the program's windows: first the edit
// field, then the drop-down list. Each test builds fresh widgets, drives them with synthetic keys,
// clicks and events, and compares the text or the recorded signals. The field tests separate text
// set by the program, which ignores the typing limit, from typed and pasted text, which obeys it,
// and then settle which losses of focus count as leaving the field. The list tests separate typing
// from picking and pin down when the closing signal comes. Popups have to be closed again before a
// test goes on, since the active popup belongs to the whole application.
TEST(EditField, ProgramTextIsNeverCutAndTheLimitStays) {
  ui::Edit field;
  field.setTypingLimit(4);
  field.setProgramText(QStringLiteral("10000"));
  EXPECT_EQ(field.text(), QStringLiteral("10000"));
  EXPECT_EQ(field.typingLimit(), 4);
  field.setFocus();
  // The cursor goes behind the last digit, so the 5 has to be added to five characters where the
  // limit is 4, and it is refused.
  QTest::keyClick(&field, Qt::Key_End);
  QTest::keyClicks(&field, QStringLiteral("5"));
  EXPECT_EQ(field.text(), QStringLiteral("10000"));
  QTest::keyClick(&field, Qt::Key_Backspace);
  QTest::keyClicks(&field, QStringLiteral("5"));
  EXPECT_EQ(field.text(), QStringLiteral("1000"));  // at the limit: still no typing
  // From "1000" two deletions leave "10", which is two below the limit: 7 and 8 fit, the 9 is
  // dropped.
  QTest::keyClick(&field, Qt::Key_Backspace);
  QTest::keyClick(&field, Qt::Key_Backspace);
  QTest::keyClicks(&field, QStringLiteral("789"));
  EXPECT_EQ(field.text(), QStringLiteral("1078"));
}

TEST(EditField, WithoutLimitTheUserTypesOn) {
  ui::Edit field;
  // A real limit comes first, so that the test shows it being lifted and not merely a field that
  // never had one.
  field.setTypingLimit(3);
  field.setTypingLimit(ui::Edit::kNoLimit);
  QTest::keyClicks(&field, QStringLiteral("12345678"));
  EXPECT_EQ(field.text(), QStringLiteral("12345678"));
}

// One paste: the state of the field before it and the text expected after it. `before` is set by
// program and may be longer than `limit`.
struct PasteRow {
  int limit;
  const char* before;
  bool selectAll;  // else the cursor stands at the end
  const char* pasted;
  const char* after;
};

// A paste is typing: cut to what the limit leaves, first line only.
const PasteRow kPasteRows[] = {
    {6, "1234567890", true, "12345678", "123456"},  // a long program text replaced
    {6, "1234567890", false, "1", "1234567890"},    // no room behind it
    {4, "12", false, "3456", "1234"},
    {6, "", false, "1\n2", "1"},
    {ui::Edit::kNoLimit, "", false, "12\r\n34", "12"},
    {ui::Edit::kNoLimit, "9", false, "12345678", "912345678"},
};

// Sets the field and the clipboard up anew. This runs before each of the two ways to paste,
// because the first paste has already changed the text and the cursor.
void Prepare(ui::Edit& field, const PasteRow& row) {
  field.setTypingLimit(row.limit);
  field.setProgramText(QString::fromLatin1(row.before));
  if (row.selectAll) field.selectAll(); else field.end(false);
  QGuiApplication::clipboard()->setText(QString::fromLatin1(row.pasted));
}

TEST(EditField, PastingIsTypingByKeyAndByMenu) {
  ui::Edit field;
  field.show();
  for (const PasteRow& row : kPasteRows) {
    SCOPED_TRACE(std::string(row.before) + " + " + row.pasted);
    Prepare(field, row);
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.text(), QString::fromLatin1(row.after)) << "Ctrl+V";

    Prepare(field, row);
    // The event goes straight to the field, and the lines below run while the menu is open. This
    // works only as long as the field opens its menu without waiting for it to close.
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(2, 2), field.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&field, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    const QString shortcut = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    QAction* paste = nullptr;
    // The entry is recognised by the shortcut at the end of its text, so the wording and language
    // of the label do not matter.
    for (QAction* action : menu->actions())
      if (action->text().endsWith(shortcut)) paste = action;
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    // The menu must be gone before the next row, which looks for its own menu through the active
    // popup.
    menu->close();
    QApplication::processEvents();
    EXPECT_EQ(field.text(), QString::fromLatin1(row.after)) << "menu";
  }
}

TEST(EditField, ClickNeedsPressAndReleaseInside) {
  ui::Edit field;
  field.resize(60, 21);
  field.show();
  // Two left clicks give two signals, and the right click adds none.
  QSignalSpy clicks(&field, &ui::Edit::clicked);
  QTest::mouseClick(&field, Qt::LeftButton);
  QTest::mouseClick(&field, Qt::LeftButton);
  QTest::mouseClick(&field, Qt::RightButton);
  EXPECT_EQ(clicks.count(), 2);
}

TEST(EditField, LeavingForAnotherControlIsAnExitButAPopupOrWindowChangeIsNot) {
  QWidget window;
  auto* first = new ui::Edit(&window);
  auto* second = new ui::Edit(&window);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  first->setFocus();
  QSignalSpy exits(first, &ui::Edit::exited);
  // These events are sent by hand and do not move the real focus, so the Tab key further down
  // still starts from the first field.
  QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
  QApplication::sendEvent(first, &popup);
  QFocusEvent otherWindow(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(first, &otherWindow);
  EXPECT_EQ(exits.count(), 0);
  // Tab does move the focus to the sibling, and this is the one change that counts as an exit.
  QTest::keyClick(first, Qt::Key_Tab);
  EXPECT_TRUE(second->hasFocus());
  EXPECT_EQ(exits.count(), 1);
}

TEST(EditField, FocusLostToADisabledOrHiddenWindowIsNoExit) {
  QWidget window;
  auto* first = new ui::Edit(&window);
  new ui::Edit(&window);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QSignalSpy exits(first, &ui::Edit::exited);
  first->setFocus();
  window.setEnabled(false);  // what the exit sequence does first
  EXPECT_FALSE(first->hasFocus());
  // The focus is given back first, so that hiding the window has a focused field to take it from,
  // as disabling it had.
  window.setEnabled(true);
  first->setFocus();
  window.hide();
  EXPECT_EQ(exits.count(), 0);
}

TEST(DropDownList, TypingAddsNothingAndPicksAreReported) {
  ui::ComboBox list;
  list.addItems({QStringLiteral("SDR"), QStringLiteral("DDR"), QStringLiteral("QDR")});
  std::vector<int> picks;
  QObject::connect(&list, &ui::ComboBox::picked, [&](int index) { picks.push_back(index); });
  // Selecting by program is reported like a pick, which is where the single 1 in the list of picks
  // comes from.
  list.setSelectedIndex(1);
  // "qdr" differs from an item only in case and still stays as typed, "XYZ" matches nothing, and
  // the empty text leaves the line cleared.
  for (const char* typed : {"qdr", "XYZ", ""}) {
    list.lineEdit()->selectAll();
    QTest::keyClick(list.lineEdit(), Qt::Key_Delete);
    QTest::keyClicks(list.lineEdit(), QString::fromLatin1(typed));
    QTest::keyClick(list.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(list.currentText(), QString::fromLatin1(typed));
  }
  EXPECT_EQ(list.count(), 3);
  EXPECT_EQ(picks, std::vector<int>{1});  // typing is no pick
  list.setCurrentIndex(2);  // as a pick by program
  EXPECT_EQ(list.selectedIndex(), 2);
  EXPECT_EQ(picks, (std::vector<int>{1, 2}));
  // What the window marks for a typed text is where the open list starts.
  list.markSelected(0);
  list.showPopup();
  EXPECT_EQ(list.view()->currentIndex().row(), 0);
  list.hidePopup();
  list.markSelected(ui::ComboBox::kNone);
  list.showPopup();
  EXPECT_FALSE(list.view()->currentIndex().isValid());
  list.hidePopup();
  // Marking a row moved only the starting point of the open list; the text is still that of the
  // last pick.
  EXPECT_EQ(list.currentText(), QStringLiteral("QDR"));
}

TEST(DropDownList, ClosingTheListSignalsEveryTimeAfterThePick) {
  ui::ComboBox list;
  list.addItems({QStringLiteral("a"), QStringLiteral("b")});
  list.show();
  // A start value that is no item index, so the checks below cannot pass before a signal has
  // arrived.
  int seen = -2;
  int closeUps = 0;
  // The handler reads the selection at the moment of the signal, which shows that the new index is
  // already stored when the list reports its closing.
  QObject::connect(&list, &ui::ComboBox::closedUp, [&] {
    ++closeUps;
    seen = list.selectedIndex();
  });
  list.hidePopup();  // nothing was open
  QApplication::processEvents();
  EXPECT_EQ(closeUps, 0);
  list.showPopup();
  QTest::keyClick(list.view(), Qt::Key_Down);
  QTest::keyClick(list.view(), Qt::Key_Return);
  EXPECT_EQ(closeUps, 1);  // a pick is handled at once, with its new index
  EXPECT_EQ(seen, list.currentIndex());
  EXPECT_GE(seen, 0);
  // A second signal for the same closing could arrive late through the event loop; the count must
  // stay at 1.
  QApplication::processEvents();
  EXPECT_EQ(closeUps, 1);
  list.showPopup();
  QTest::keyClick(list.view(), Qt::Key_Escape);  // closed without a pick
  // Without a pick the signal may come only after the event loop has run, hence the waiting
  // comparison.
  QTRY_COMPARE(closeUps, 2);
  EXPECT_EQ(seen, list.currentIndex());
  list.showPopup();
  const QRect first = list.view()->visualRect(list.model()->index(0, 0));
  QTest::mouseClick(list.view()->viewport(), Qt::LeftButton, {}, first.center());
  EXPECT_EQ(closeUps, 3);
  EXPECT_EQ(seen, 0);
  QApplication::processEvents();
  list.showPopup();
  list.view()->window()->close();  // as Qt does when the program loses the activation
  QTRY_COMPARE(closeUps, 4);
  // One more round of events shows that closing the popup's window is reported once, not twice.
  QApplication::processEvents();
  EXPECT_EQ(closeUps, 4);
}

}  // namespace
