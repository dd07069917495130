// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QTest>

#include "fixture.h"

namespace uitest {
namespace {

// Drives the main window through its fields and buttons and compares the processor, AGP and PCI
// clocks and the dissipation it displays with expected texts. Most cases sit in tables: a loop
// starts new windows for a row, fills the fields by typed keys or setProgramText, clicks
// BTNrechnen and reads the results back. start has to come before any lookup, because it creates
// the windows that the helpers search, and it also gives the row an empty list of answered message
// boxes. Failing input is checked through the box texts and through the fields that must keep
// their former content.
struct Switches {
  // The initial values let a row name just the switches it changes; the rest stay as given here.
  bool p1 = true, p2 = true, p3 = true;
  bool separateAgp = false;
  bool g1 = false, g2 = false, g3 = false;
};

// The last three members are compared as exact field texts, so the decimal mark and dropped zeros
// count: 37.5 must not appear as 37.50.
struct CpuRow {
  const char* mark;
  const char* multi;
  const char* fsb;
  Switches switches;
  const char* cpu;
  const char* agp;
  const char* pci;
};

class CpuClocks : public Program {
 protected:
  // Sets all seven boxes, on or off, so the result does not depend on the state the dialog came up
  // with. The boxes are reached without opening the dialog.
  void setSwitches(const Switches& s) {
    const std::pair<const char*, bool> boxes[] = {
        {"CBOXpci1", s.p1}, {"CBOXpci2", s.p2}, {"CBOXpci3", s.p3}, {"CBOXteiler", s.separateAgp},
        {"CBOXagp1", s.g1}, {"CBOXagp2", s.g2}, {"CBOXagp3", s.g3}};
    for (const auto& [name, on] : boxes) find<QCheckBox>(name)->setChecked(on);
  }
};

// The fsb picks the PCI divisor, and with shared dividers AGP shows twice the PCI clock: 133 is
// below the first threshold and gives 133 / 3 = 44.33, 133.33 gives / 4 = 33.33, 166.67 gives / 5
// and 200 gives / 6. With p1 off, 166.66 moves from / 4 to / 5, and with all three off 200 stays
// at / 3 = 66.67. Separate AGP dividers give 133.33 / 1.5 = 88.89, or 200 / 2.5 = 80 with g2. The
// processor clock keeps one decimal, the bus clocks two.
TEST_F(CpuClocks, MultiplierAndFsbGiveProcessorAndBusClocks) {
  const Switches defaults;
  const Switches noP1{.p1 = false};
  const Switches noPci{.p1 = false, .p2 = false, .p3 = false};
  const Switches agpNone{.separateAgp = true};
  const Switches agpG2{.separateAgp = true, .g2 = true};
  const CpuRow rows[] = {
      {".", "10", "100", defaults, "1000", "66.67", "33.33"},
      {".", "10", "133", defaults, "1330", "88.67", "44.33"},
      {".", "10", "133.33", defaults, "1333.3", "66.67", "33.33"},  // AGP 6666.5 + 6e-13
      {".", "10", "150", defaults, "1500", "75", "37.5"},
      {".", "10", "166.67", defaults, "1666.7", "66.67", "33.33"},
      {".", "10", "200", defaults, "2000", "66.67", "33.33"},
      {".", "10", "210", defaults, "2100", "70", "35"},
      {".", "10", "166.66", defaults, "1666.6", "83.33", "41.66"},  // PCI 4166.5 - 9e-14
      {".", "10", "166.66", noP1, "1666.6", "66.66", "33.33"},
      {".", "10", "200", noPci, "2000", "133.33", "66.67"},
      {".", "10", "133.33", agpNone, "1333.3", "88.89", "33.33"},
      {".", "11", "200", agpG2, "2200", "80", "33.33"},
      {".", "18", "133.33", defaults, "2399.9", "66.67", "33.33"},
      {",", "10", "133,33", defaults, "1333,3", "66,67", "33,33"},
      {",", "13.5", "133.33", defaults, "1800", "66,67", "33,33"},
  };
  for (const CpuRow& row : rows) {
    SCOPED_TRACE(std::string(row.multi) + " x " + row.fsb);
    // The mark decides how results are written, not what may be typed: the last row enters 13.5
    // and 133.33 with points under a comma mark and still gets 1800 and 66,67.
    start(row.mark);
    setSwitches(row.switches);
    type("EDITmulti", QString::fromLatin1(row.multi));
    type("COBfsb", QString::fromLatin1(row.fsb));
    click("BTNrechnen");
    EXPECT_EQ(text("EDITcpu"), QString::fromLatin1(row.cpu));
    EXPECT_EQ(text("EDITagp"), QString::fromLatin1(row.agp));
    EXPECT_EQ(text("EDITpci"), QString::fromLatin1(row.pci));
    EXPECT_TRUE(answerer->boxes.empty());
  }
}

TEST_F(CpuClocks, EmptyMultiplierIsWorkedOutFromTheClock) {
  const std::tuple<const char*, const char*, const char*> rows[] = {
      {"1800", "13.5", "1800"}, {"2000", "15", "2000"},  // 15 x 133.33 x 10 = 19999.5 + 2e-12
  };
  for (const auto& [mhz, multi, cpu] : rows) {
    SCOPED_TRACE(mhz);
    start(".");
    edit("EDITmhz")->setProgramText(QString::fromLatin1(mhz));
    click("BTNrechnen");
    EXPECT_EQ(text("EDITmulti"), QString::fromLatin1(multi));
    EXPECT_EQ(text("EDITcpu"), QString::fromLatin1(cpu));
  }
}

// 100000 / 1 needs six characters in a field that takes four typed ones. The limit must bind the
// keyboard alone; applied to program text as well, it would cut the result.
TEST_F(CpuClocks, AWorkedOutMultiplierLongerThanTheFieldStaysWhole) {
  start(".");
  edit("EDITmhz")->setProgramText(QStringLiteral("100000"));
  type("COBfsb", QStringLiteral("1"));
  click("BTNrechnen");
  EXPECT_EQ(text("EDITmulti"), QStringLiteral("100000"));
  EXPECT_EQ(text("EDITcpu"), QStringLiteral("100000"));
  EXPECT_EQ(edit("EDITmulti")->typingLimit(), 4);
}

// One failing or odd input together with the boxes it must raise, in order, and what remains in
// the fields afterwards.
struct CpuErrorRow {
  const char* name;
  const char* multi;
  const char* mhz;
  const char* fsb;
  const char* threshold1;
  std::vector<QString> boxes;
  const char* multiAfter;  // EDITmulti after the click: kept once worked out
  bool clocksWritten;
};

// The rows fix the order of work. An fsb that cannot be read or is 0 stops the calculation before
// EDITmulti is filled in, while a bad threshold comes later: 1500 / 150 = 10 is already in the
// field when 'abc' fails, yet EDITcpu is untouched. A clock of 1800 over 0 is reported as division
// by zero, 0 over 0 as an invalid operation. Two separators only bring a message, and the
// calculation goes on with 0.
TEST_F(CpuClocks, ErrorsStopTheCalculationAndKeepWhatWasWritten) {
  const CpuErrorRow rows[] = {
      {"no multiplier, no clock", "", "", "133.33", "133.33",
       {QStringLiteral("'' ist kein gültiger Gleitkommawert.")}, "", false},
      {"the program's dash is no clock", "", "-", "133.33", "133.33",
       {QStringLiteral("'-' ist kein gültiger Gleitkommawert.")}, "", false},
      {"bad fsb after the multiplier was worked out", "", "1800", "x", "133.33",
       {QStringLiteral("'x' ist kein gültiger Gleitkommawert.")}, "", false},
      {"bad fsb", "10", "", "", "133.33", {QStringLiteral("'' ist kein gültiger Gleitkommawert.")},
       "10", false},
      {"fsb 0 while working out", "", "1800", "0", "133.33",
       {QStringLiteral("Gleitkommadivision durch Null.")}, "", false},
      {"clock and fsb 0", "", "0", "0", "133.33",
       {QStringLiteral("Ungültige Gleitkommaoperation.")}, "", false},
      {"bad threshold after the multiplier was worked out", "", "1500", "150", "abc",
       {QStringLiteral("'abc' ist kein gültiger Gleitkommawert.")}, "10", false},
      {"threshold with two separators reads as 0, once per condition", "10", "", "150", "1.3.3",
       {QStringLiteral("    Zuviele Trennzeichen!"), QStringLiteral("    Zuviele Trennzeichen!")},
       "10", true},
  };
  for (const CpuErrorRow& row : rows) {
    SCOPED_TRACE(row.name);
    start(".");
    edit("EDITpci2")->setProgramText(QString::fromLatin1(row.threshold1));
    // A marker no calculation can produce, so that any write to EDITcpu shows up in the last check
    // of the loop.
    edit("EDITcpu")->setProgramText(QStringLiteral("old"));
    edit("EDITmulti")->setProgramText(QString::fromLatin1(row.multi));
    edit("EDITmhz")->setProgramText(QString::fromLatin1(row.mhz));
    combo("COBfsb")->setProgramText(QString::fromLatin1(row.fsb));
    click("BTNrechnen");
    // Comparing the whole list checks the number and order of the boxes as well as their wording.
    std::vector<QString> shown;
    for (const Box& box : answerer->boxes) shown.push_back(box.text);
    EXPECT_EQ(shown, row.boxes);
    EXPECT_EQ(text("EDITmulti"), QString::fromLatin1(row.multiAfter));
    EXPECT_EQ(text("EDITcpu") != QStringLiteral("old"), row.clocksWritten);
  }
}

// Rounding to one decimal needs 3E17 x 10 = 3E18, which still works, while the PCI clock in
// hundredths needs 1E19 and fails. The processor clock must therefore already be in its field when
// the box appears, with neither bus clock changed.
TEST_F(CpuClocks, TheProcessorClockIsWrittenBeforeTheBusClocksAreRounded) {
  start(".");
  edit("EDITagp")->setProgramText(QStringLiteral("old"));
  edit("EDITpci")->setProgramText(QStringLiteral("old"));
  type("EDITmulti", QStringLiteral("1"));
  type("COBfsb", QStringLiteral("3e17"));
  click("BTNrechnen");
  // 3E17 / 3 × 100 is beyond what Round can give.
  EXPECT_EQ(text("EDITcpu"), QStringLiteral("3E17"));
  ASSERT_EQ(answerer->boxes.size(), 1u);
  EXPECT_EQ(answerer->boxes[0].text, QStringLiteral("Ungültige Gleitkommaoperation."));
  EXPECT_EQ(text("EDITagp"), QStringLiteral("old"));
  EXPECT_EQ(text("EDITpci"), QStringLiteral("old"));
}

// Thresholds are converted when a rule needs them, not up front. At 100 the fsb is below the first
// threshold, so the x in EDITpci4 must cause no box and PCI is 100 / 3 = 33.33.
TEST_F(CpuClocks, ABadThresholdNoRuleReachesIsNeverRead) {
  start(".");
  edit("EDITpci4")->setProgramText(QStringLiteral("x"));
  type("EDITmulti", QStringLiteral("10"));
  type("COBfsb", QStringLiteral("100"));  // rule 0 decides on T1 alone
  click("BTNrechnen");
  EXPECT_TRUE(answerer->boxes.empty());
  EXPECT_EQ(text("EDITpci"), QStringLiteral("33.33"));
}

using PowerStep = Program;

struct PowerRow {
  const char* mark;
  int type;  // picked from the list, or -1
  const char* multi;
  const char* voltage;  // typed over the loaded one, unless empty
  const char* loaded;
  const char* watts;
};

// Picking a type loads its voltage and its factor for the dissipation. The last row picks nothing,
// so even with 1.75 typed in the factor remains 0 and the result is 0W.
TEST_F(PowerStep, TypeVoltageAndClockGiveTheDissipation) {
  const PowerRow rows[] = {
      {".", 0, "13.5", "", "1.75", "69.7W"},
      {".", 3, "18", "", "1.5", "61.8W"},
      {",", 4, "18", "", "1,6", "96,1W"},
      {".", -1, "13.5", "1.75", "0", "0W"},
  };
  for (const PowerRow& row : rows) {
    SCOPED_TRACE(row.type);
    start(row.mark);
    ui::ComboBox* list = combo("COBcputyp");
    list->showPopup();
    // Moving the view's current index only highlights the entry; the Return key that follows makes
    // the choice.
    if (row.type >= 0) list->view()->setCurrentIndex(list->model()->index(row.type, 0));
    QTest::keyClick(list->view(), row.type >= 0 ? Qt::Key_Return : Qt::Key_Escape);
    // The voltage may arrive after the list has closed. Typing before it is there would let the
    // late load overwrite the typed value.
    QTRY_COMPARE(text("EDITvcore"), QString::fromLatin1(row.loaded));
    if (*row.voltage) type("EDITvcore", QString::fromLatin1(row.voltage));
    type("EDITmulti", QString::fromLatin1(row.multi));
    click("BTNrechnen");
    EXPECT_EQ(text("EDITabwaerme"), QString::fromLatin1(row.watts));
  }
}

// Setting the index from code loads nothing by itself. Closing the list does, even by Escape
// without a new choice, so type 3 brings back its 1.5 over the typed 1.9.
TEST_F(PowerStep, ClosingTheListReloadsTheTypeOverATypedVoltage) {
  start(".");
  ui::ComboBox* list = combo("COBcputyp");
  list->setSelectedIndex(3);
  type("EDITvcore", QStringLiteral("1.9"));
  list->showPopup();
  QTest::keyClick(list->view(), Qt::Key_Escape);
  QTRY_COMPARE(text("EDITvcore"), QStringLiteral("1.5"));
}

// An empty voltage skips the dissipation silently, and an unreadable one raises a box; in both
// cases the clocks are still calculated. The single box counted at the end of the second part also
// proves that the empty field raised none.
TEST_F(PowerStep, EmptyOrBadVoltageLeavesTheDissipationAsItWas) {
  start(".");
  combo("COBcputyp")->setSelectedIndex(0);
  type("EDITvcore", QStringLiteral("1.75"));
  type("EDITmulti", QStringLiteral("13.5"));
  click("BTNrechnen");
  ASSERT_EQ(text("EDITabwaerme"), QStringLiteral("0W"));  // no type loaded: factor still 0

  edit("EDITvcore")->clear();
  type("EDITmulti", QStringLiteral("10"));
  click("BTNrechnen");
  EXPECT_EQ(text("EDITabwaerme"), QStringLiteral("0W"));
  // 10 x 133.33 shows that the click did calculate, so the unchanged 0W is not just a click
  // without effect.
  EXPECT_EQ(text("EDITcpu"), QStringLiteral("1333.3"));

  type("EDITvcore", QStringLiteral("v"));
  type("EDITmulti", QStringLiteral("12"));
  click("BTNrechnen");
  EXPECT_EQ(text("EDITcpu"), QStringLiteral("1600"));  // clocks first, then the voltage fails
  EXPECT_EQ(text("EDITabwaerme"), QStringLiteral("0W"));
  ASSERT_EQ(answerer->boxes.size(), 1u);
  EXPECT_EQ(answerer->boxes[0].text, QStringLiteral("'v' ist kein gültiger Gleitkommawert."));

  // The failed conversion left the voltage of the last calculation in place.
  combo("COBcputyp")->setSelectedIndex(ui::ComboBox::kNone);
  // With no type selected, closing the list writes the stored voltage back into the field. That is
  // 1.75 from the first click, since neither the empty field nor 'v' replaced it.
  combo("COBcputyp")->showPopup();
  QTest::keyClick(combo("COBcputyp")->view(), Qt::Key_Escape);
  QTRY_COMPARE(text("EDITvcore"), QStringLiteral("1.75"));
}

// Both keys close a list that has no current entry, and neither may select one. The voltage field
// then shows the stored value, which is 0 until a calculation has used a voltage.
TEST_F(PowerStep, EnterInTheOpenListBeforeAnyPickLoadsNothing) {
  start(".");
  ui::ComboBox* list = combo("COBcputyp");
  for (const auto key : {Qt::Key_Return, Qt::Key_Escape}) {
    list->showPopup();
    QTest::keyClick(list->view(), key);
    EXPECT_FALSE(list->view()->isVisible());
    QTRY_COMPARE(text("EDITvcore"), QStringLiteral("0"));  // no power calculation yet
    EXPECT_EQ(list->selectedIndex(), ui::ComboBox::kNone);
    EXPECT_TRUE(list->currentText().isEmpty());
  }
  type("EDITmulti", QStringLiteral("13.5"));
  type("EDITvcore", QStringLiteral("1.75"));
  click("BTNrechnen");
  EXPECT_EQ(text("EDITabwaerme"), QStringLiteral("0W"));  // the factor is still 0
}

}  // namespace
}  // namespace uitest
