// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractItemView>
#include <QTest>

#include "fixture.h"

namespace uitest {
namespace {

using RamGroup = Program;

// Checks the memory group of the main window, which turns an access time in nanoseconds into a
// memory clock and, by the memory type, into an effective clock. Each test types into the fields,
// presses the calculate button and reads the two display fields, or the message boxes the fixture
// has collected. Results from an earlier calculation are left standing on purpose in some tests,
// so that a field which must not change can be told from one that was rewritten.
struct RamRow {
  const char* mark;
  const char* ns;
  const char* type;  // typed into the memory type list
  const char* clock;
  const char* effective;
};

TEST_F(RamGroup, AccessTimeGivesMemoryAndEffectiveClock) {
  // The clock is 1000 / ns, and the effective clock is a multiple of the rounded value: 6 ns gives
  // 166.67, doubled 333.34 and not 333.33. Four times 142.86 gives 571.44. Either separator is
  // accepted in the input whatever the language, and the type is found without regard to case.
  const RamRow rows[] = {
      {".", "6", "DDR", "166.67", "333.34"},  {",", "6", "DDR", "166,67", "333,34"},
      {".", "7", "SDR", "142.86", "142.86"},  {".", "7", "DDR", "142.86", "285.72"},
      {".", "7", "QDR", "142.86", "571.44"},  {".", "5", "DDR", "200", "400"},
      {".", "10", "qdr", "100", "400"},       {".", "-6", "DDR", "-166.67", "-333.34"},
      {".", "7,5", "SDR", "133.33", "133.33"}, {",", "7.5", "SDR", "133,33", "133,33"},
  };
  for (const RamRow& row : rows) {
    SCOPED_TRACE(std::string(row.mark) + " " + row.ns + " " + row.type);
    start(row.mark);
    type("EDITns", QString::fromLatin1(row.ns));
    type("COBram", QString::fromLatin1(row.type));
    click("BTNumrechnen");
    EXPECT_EQ(text("EDITnsmhz"), QString::fromLatin1(row.clock));
    EXPECT_EQ(text("EDITmhz1"), QString::fromLatin1(row.effective));
    EXPECT_TRUE(answerer->boxes.empty());
  }
}

TEST_F(RamGroup, WithoutMemoryTypeTheEffectiveClockKeepsItsText) {
  start(".");
  type("EDITns", QStringLiteral("5"));
  click("BTNumrechnen");
  type("EDITns", QStringLiteral("6"));
  type("COBram", QStringLiteral("XYZ"));
  click("BTNumrechnen");
  EXPECT_EQ(text("EDITnsmhz"), QStringLiteral("166.67"));
  // The 400 is left from the first calculation, 200 doubled by the type set at start-up. The
  // unknown type replaces only the first field.
  EXPECT_EQ(text("EDITmhz1"), QStringLiteral("400"));
}

TEST_F(RamGroup, PickingFromTheListSelectsTheType) {
  start(".");
  type("EDITns", QStringLiteral("7"));
  type("COBram", QStringLiteral("XYZ"));
  ui::ComboBox* list = combo("COBram");
  list->showPopup();
  // "XYZ" selects nothing, so the open list starts on no row: SDR, DDR, QDR.
  for (int i = 0; i < 3; ++i) QTest::keyClick(list->view(), Qt::Key_Down);
  QTest::keyClick(list->view(), Qt::Key_Return);
  click("BTNumrechnen");
  EXPECT_EQ(text("EDITmhz1"), QStringLiteral("571.44"));
}

struct RamErrorRow {
  const char* ns;
  std::vector<QString> boxes;
};

TEST_F(RamGroup, BadAccessTimesAreReportedAndChangeNothing) {
  const QString zero = QStringLiteral("Gleitkommadivision durch Null.");
  // The second row gives two boxes: the separator warning does not stop the calculation, which
  // then fails with the division by zero. The last row shows the comma already turned into a point
  // in the reported text.
  const RamErrorRow rows[] = {
      {"0", {zero}},
      {"1,.", {QStringLiteral("    Zuviele Trennzeichen!"), zero}},
      {"", {QStringLiteral("'' ist kein gültiger Gleitkommawert.")}},
      {"x", {QStringLiteral("'x' ist kein gültiger Gleitkommawert.")}},
      {"1,x", {QStringLiteral("'1.x' ist kein gültiger Gleitkommawert.")}},
  };
  for (const RamErrorRow& row : rows) {
    SCOPED_TRACE(row.ns);
    start(".");
    // A good calculation first fills the fields with 200 and 400, so that a failed one can be seen
    // to leave them alone.
    type("EDITns", QStringLiteral("5"));
    click("BTNumrechnen");
    type("EDITns", QString::fromLatin1(row.ns));
    click("BTNumrechnen");
    EXPECT_EQ(text("EDITnsmhz"), QStringLiteral("200"));
    EXPECT_EQ(text("EDITmhz1"), QStringLiteral("400"));
    // The sizes must agree before the loop indexes both lists.
    ASSERT_EQ(answerer->boxes.size(), row.boxes.size());
    for (std::size_t i = 0; i < row.boxes.size(); ++i) {
      const Box& box = answerer->boxes[i];
      EXPECT_EQ(box.text, row.boxes[i]);
      EXPECT_EQ(box.title, QStringLiteral("ui_tests"));
      // Only the last box is the error report; the separator warning is a plain box.
      EXPECT_EQ(box.icon, i + 1 < row.boxes.size() ? QMessageBox::NoIcon : QMessageBox::Critical);
    }
  }
}

TEST_F(RamGroup, EnterAndEscapeCalculateNothing) {
  start(".");
  type("EDITns", QStringLiteral("6"));
  QTest::keyClick(find("EDITns"), Qt::Key_Return);
  QTest::keyClick(find("EDITns"), Qt::Key_Escape);
  find("BTNumrechnen")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(find("BTNumrechnen"), Qt::Key_Return);
  // Return did nothing even on the focused button; only the space bar below starts the
  // calculation.
  EXPECT_TRUE(text("EDITnsmhz").isEmpty());
  QTest::keyClick(find("BTNumrechnen"), Qt::Key_Space);  // space presses the focused button
  EXPECT_EQ(text("EDITnsmhz"), QStringLiteral("166.67"));
}

}  // namespace
}  // namespace uitest
