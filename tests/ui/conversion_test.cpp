// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "fixture.h"

namespace uitest {
namespace {

using ConversionPairs = Program;

// Text typed into one field and the text its partner must then show; the mark is the one the
// program starts with.
struct ConversionRow {
  const char* mark;
  const char* from;
  const char* typed;
  const char* to;
  const char* expected;
};

// The numbers fit rating = 1.5 × clock − 499.5: 1533 gives 2299.5 − 499.5 = 1800, and back, 2500
// gives 2999.5 / 1.5 = 1999.67, shown as 2000. Airflow fits a factor of 1.7: 35.5 gives 60.35. A
// dash stands for a result or input below the range. With "," as the mark a typed "." is read as
// well, but the result is written with ",".
TEST_F(ConversionPairs, LeavingAFieldConvertsIntoItsPartner) {
  const ConversionRow rows[] = {
      {".", "EDITmhz", "1533", "EDITrating", "1800"},
      {".", "EDITmhz", "1333", "EDITrating", "1500"},
      {".", "EDITmhz", "1334", "EDITrating", "1502"},  // 1501.5, ties to even
      {".", "EDITmhz", "2000", "EDITrating", "2500"},  // 2500.5, ties to even
      {".", "EDITmhz", "1000", "EDITrating", "-"},
      {".", "EDITmhz", "999999", "EDITrating", "1499499"},  // longer than the typing limit
      {".", "EDITrating", "1800", "EDITmhz", "1533"},
      {".", "EDITrating", "2500", "EDITmhz", "2000"},
      {".", "EDITrating", "1501", "EDITmhz", "1334"},
      {".", "EDITrating", "1499", "EDITmhz", "-"},
      {".", "EDITcfm", "10", "EDITmmmh", "17"},
      {".", "EDITcfm", "35.5", "EDITmmmh", "60.35"},
      {",", "EDITcfm", "35,5", "EDITmmmh", "60,35"},
      {",", "EDITcfm", "35.5", "EDITmmmh", "60,35"},
      {".", "EDITmmmh", "10", "EDITcfm", "5.88"},
      {".", "EDITmmmh", "100", "EDITcfm", "58.82"},
      {",", "EDITmmmh", "100", "EDITcfm", "58,82"},
  };
  for (const ConversionRow& row : rows) {
    SCOPED_TRACE(std::string(row.from) + " " + row.typed);
    start(row.mark);
    type(row.from, QString::fromLatin1(row.typed));
    QTest::keyClick(find(row.from), Qt::Key_Tab);
    EXPECT_EQ(text(row.to), QString::fromLatin1(row.expected));
    EXPECT_TRUE(answerer->boxes.empty());
  }
}

TEST_F(ConversionPairs, ClickingMakesTheFieldTheInputAndEmptiesBoth) {
  start(".");
  // Taken before any click recolours the pair, to compare with once the roles are swapped.
  const QColor window = edit("EDITmhz")->palette().color(QPalette::Base);
  type("EDITmhz", QStringLiteral("1533"));
  QTest::keyClick(find("EDITmhz"), Qt::Key_Tab);
  ASSERT_EQ(text("EDITrating"), QStringLiteral("1800"));
  EXPECT_EQ(edit("EDITrating")->palette().color(QPalette::Base), QColor(Qt::black));  // from the click
  // The click swaps the roles: the clock field now looks like an output, grey on black, and the
  // rating field gets the normal colours back.
  QTest::mouseClick(edit("EDITrating"), Qt::LeftButton);
  EXPECT_TRUE(text("EDITmhz").isEmpty());
  EXPECT_TRUE(text("EDITrating").isEmpty());
  EXPECT_EQ(edit("EDITmhz")->palette().color(QPalette::Base), QColor(Qt::black));
  EXPECT_EQ(edit("EDITmhz")->palette().color(QPalette::Text), QColor(128, 128, 128));
  EXPECT_EQ(edit("EDITrating")->palette().color(QPalette::Base), window);
  EXPECT_EQ(edit("EDITrating")->palette().color(QPalette::Text), QColor(Qt::black));
  EXPECT_EQ(edit("EDITmhz")->typingLimit(), ui::Edit::kNoLimit);
  // The rating field lost its limit as an output and does not get it back.
  EXPECT_EQ(edit("EDITrating")->typingLimit(), ui::Edit::kNoLimit);
  // The other pair keeps its limit, so a click changes only the pair it belongs to.
  EXPECT_EQ(edit("EDITcfm")->typingLimit(), 6);
}

TEST_F(ConversionPairs, TabConvertsWithoutChangingColours) {
  start(".");
  QWidget* mhz = find("EDITmhz");
  // The focus is set with the Tab reason and the keys go straight to the widget, so that no mouse
  // click takes part, which would recolour the fields.
  mhz->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(mhz, QStringLiteral("1533"));
  QTest::keyClick(mhz, Qt::Key_Tab);
  EXPECT_EQ(text("EDITrating"), QStringLiteral("1800"));
  // The airflow field was not touched, so its palette serves as the normal one.
  EXPECT_EQ(edit("EDITrating")->palette(), edit("EDITcfm")->palette());
  QTest::keyClick(find("EDITrating"), Qt::Key_Backtab);  // back into the clock: 1800 -> 1533
  EXPECT_EQ(text("EDITmhz"), QStringLiteral("1533"));
}

TEST_F(ConversionPairs, ClickIntoThePartnerConvertsFirstThenEmpties) {
  start(".");
  std::vector<QString> seenByPartner;
  // QLineEdit signals real changes only, so emptying a partner that is already empty adds no entry
  // before "17". The two entries then show the order: leaving the field converts, and the click
  // empties the result.
  QObject::connect(edit("EDITmmmh"), &QLineEdit::textChanged,
                   [&](const QString& t) { seenByPartner.push_back(t); });
  type("EDITcfm", QStringLiteral("10"));
  QTest::mouseClick(edit("EDITmmmh"), Qt::LeftButton);
  EXPECT_EQ(seenByPartner, (std::vector<QString>{QStringLiteral("17"), QString()}));
  EXPECT_TRUE(text("EDITcfm").isEmpty());
}

TEST_F(ConversionPairs, TheGroupButtonTakesTheFocusAndSoConverts) {
  start(".");
  type("EDITcfm", QStringLiteral("10"));
  click("Button1");
  EXPECT_EQ(text("EDITmmmh"), QStringLiteral("17"));
  type("EDITmhz", QStringLiteral("1533"));
  click("BTNrating");
  EXPECT_EQ(text("EDITrating"), QStringLiteral("1800"));
}

TEST_F(ConversionPairs, NothingHappensWhenTheFocusLeavesTheWindow) {
  start(".");
  type("EDITcfm", QStringLiteral("10"));
  // The event is sent by hand with the reason Qt gives when another window becomes active; only
  // this reason sets it apart from leaving the field by Tab, which converts.
  QFocusEvent toOtherWindow(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(edit("EDITcfm"), &toOtherWindow);
  EXPECT_TRUE(text("EDITmmmh").isEmpty());
}

// "old" as partnerAfter means that the partner was left alone; an empty list of boxes means that
// no message may appear.
struct BadInputRow {
  const char* field;
  const char* typed;
  const char* partner;
  const char* partnerAfter;
  std::vector<QString> boxes;
};

// Text that is no number is reported and converts nothing, with the comma already turned into the
// mark: "1,x" is quoted as '1.x'. Too many marks bring a warning and then the result for 0: a dash
// for clock and rating, "0" for the airflow.
TEST_F(ConversionPairs, BadInputIsReportedOrGivesTheFallback) {
  const BadInputRow rows[] = {
      {"EDITmhz", "abc", "EDITrating", "old", {QStringLiteral("'abc' ist kein gültiger Gleitkommawert.")}},
      {"EDITcfm", "1,x", "EDITmmmh", "old", {QStringLiteral("'1.x' ist kein gültiger Gleitkommawert.")}},
      {"EDITmhz", "1.3.3", "EDITrating", "-", {QStringLiteral("    Zuviele Trennzeichen!")}},
      {"EDITrating", "1,5,", "EDITmhz", "-", {QStringLiteral("    Zuviele Trennzeichen!")}},
      {"EDITmmmh", "1.3.3", "EDITcfm", "0", {QStringLiteral("    Zuviele Trennzeichen!")}},
      {"EDITcfm", "", "EDITmmmh", "old", {}},
      {"EDITmhz", "-", "EDITrating", "old", {}},  // the program's own "below the range"
  };
  for (const BadInputRow& row : rows) {
    SCOPED_TRACE(std::string(row.field) + " " + row.typed);
    start(".");
    type(row.field, QString::fromLatin1(row.typed));
    // Written after the typing, which may empty the partner, and before the Tab, so that an
    // untouched partner can be told from one that was emptied or converted.
    edit(row.partner)->setProgramText(QStringLiteral("old"));
    QTest::keyClick(find(row.field), Qt::Key_Tab);
    EXPECT_EQ(text(row.partner), QString::fromLatin1(row.partnerAfter));
    std::vector<QString> shown;
    for (const Box& box : answerer->boxes) shown.push_back(box.text);
    EXPECT_EQ(shown, row.boxes);
  }
}

// The dash is the program's own output for 1000, below the range. Leaving the field that holds it
// must neither report an error nor overwrite the clock it came from.
TEST_F(ConversionPairs, TabbingThroughAProgramWrittenDashIsNoError) {
  start(".");
  type("EDITmhz", QStringLiteral("1000"));
  QTest::keyClick(find("EDITmhz"), Qt::Key_Tab);
  ASSERT_EQ(text("EDITrating"), QStringLiteral("-"));
  QTest::keyClick(find("EDITrating"), Qt::Key_Tab);
  EXPECT_TRUE(answerer->boxes.empty());
  EXPECT_EQ(text("EDITmhz"), QStringLiteral("1000"));
}

// The conversion writes the clock, (2400 + 499.5) / 1.5 = 1933, and the button must take it as if
// typed. The bus clock stays as the program starts with it.
TEST_F(ConversionPairs, ClockFieldFeedsTheMultiplier) {
  start(".");
  type("EDITrating", QStringLiteral("2400"));
  QTest::keyClick(find("EDITrating"), Qt::Key_Tab);
  ASSERT_EQ(text("EDITmhz"), QStringLiteral("1933"));
  click("BTNrechnen");
  EXPECT_EQ(text("EDITmulti"), QStringLiteral("14.5"));
}

}  // namespace
}  // namespace uitest
