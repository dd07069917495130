// SPDX-License-Identifier: GPL-3.0-or-later
// The handler steps as a window runs them: texts in; the writes, warning
// boxes and the error out, in the order they happen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "groups/conversions.h"
#include "groups/cpu.h"
#include "groups/ram.h"
#include "numtext/error.h"

namespace {

// Everything a handler did, one line each: "EDITcpu=1800", "box:    Zuviele
// Trennzeichen!", "error: <message>".
using Events = std::vector<std::string>;

// Runs handler steps and keeps one log of what they do, so a test can compare the order across
// kinds of event. The Reading's warning callback, the sink and the catch in run all append to the
// same list. The callback and the sink hold this, so a copy of a Recorder would go on writing into
// the log of the first.
class Recorder {
 public:
  explicit Recorder(bool comma) : reading_{comma, comma ? ',' : '.', [this](std::string_view message) {
                                             events.push_back("box:" + std::string(message));
                                           }} {}

  template <typename Steps>
  Events run(Steps&& steps) {
    // What was written before the error stays in the log and the error comes last, which is how
    // the tests see where a handler stopped. Exceptions not derived from numtext::Error pass
    // through and fail the test.
    try {
      steps(reading_, sink());
    } catch (const numtext::Error& error) {
      events.push_back("error: " + std::string(error.what()));
    }
    // Returns a copy and does not clear the log, so a second run on the same Recorder adds to the
    // events of the first.
    return events;
  }

  Events events;

 private:
  groups::Sink sink() {
    return [this](groups::Field field, std::string text) {
      events.push_back(std::string(groups::NameOf(field)) + "=" + text);
    };
  }

  numtext::Reading reading_;
};

const std::string kTooMany = "box:    Zuviele Trennzeichen!";

struct RamRow {
  const char* ns;
  int type;
  bool comma;
  Events expected;
};

// The clock is 1000 / ns, and the effective clock is the rounded clock times 1, 2 or 4 for types 0
// to 2. For 6 ns that is 166.67 x 2 = 333.34, where the unrounded clock would give 333.33. A
// negative time still gets both clocks. Two marks in the text warn and count as 0, hence the
// division by zero after the box.
TEST(RamGroup, WritesTheClockThenTheEffectiveClockUnlessItIsZero) {
  const RamRow rows[] = {
      {"6", 1, false, {"EDITnsmhz=166.67", "EDITmhz1=333.34"}},
      {"6", 1, true, {"EDITnsmhz=166,67", "EDITmhz1=333,34"}},
      {"7", 0, false, {"EDITnsmhz=142.86", "EDITmhz1=142.86"}},
      {"7", 2, false, {"EDITnsmhz=142.86", "EDITmhz1=571.44"}},
      {"5", 1, false, {"EDITnsmhz=200", "EDITmhz1=400"}},
      {"10", 2, false, {"EDITnsmhz=100", "EDITmhz1=400"}},
      {"6", -1, false, {"EDITnsmhz=166.67"}},  // no memory type: the effective clock stays
      {"-8", 0, false, {"EDITnsmhz=-125", "EDITmhz1=-125"}},
      {"0", 1, false, {"error: Gleitkommadivision durch Null"}},
      {"1.000,5", 1, false, {kTooMany, "error: Gleitkommadivision durch Null"}},
      {"", 1, false, {"error: '' ist kein gültiger Gleitkommawert"}},
  };
  for (const RamRow& row : rows) {
    Recorder recorder(row.comma);
    const Events events = recorder.run([&](const numtext::Reading& reading, const groups::Sink& sink) {
      groups::Ram(row.ns, row.type, reading, sink);
    });
    EXPECT_EQ(events, row.expected) << row.ns << " type " << row.type;
  }
}

struct CpuRow {
  const char* name;
  // In the order multiplier, CPU clock, FSB, voltage. The clock is needed where the multiplier is
  // empty.
  groups::CpuTexts texts;
  groups::Processor processor;
  Events expected;
  // The voltage left in the processor by the handler: the typed one if it could be read, otherwise
  // the one it had before.
  double voltageAfter;
  // Defaults for the rows that are not about thresholds, with the AGP linked to the PCI; a row
  // replaces them by naming one more value.
  groups::DividerSettings dividers = {{{"133.33", "166.67", "200.00"}, {true, true, true}},
                                    false,
                                    {{"133.33", "166.67", "200.00"}, {false, false, false}}};
};

constexpr groups::Processor kAthlonXp{1.75, 0.1264};

// The dividers are chosen before the CPU clock is written, so a bad threshold leaves no clock at
// all, but the bus clocks are rounded after it. An FSB of 3e17 at 2/6 gives an AGP clock of 1e17,
// or 1e19 hundredths, more than a 64-bit integer holds, and the error follows EDITcpu. The voltage
// is read last, so a bad one comes after all three clocks. An empty voltage writes no heat and is
// no error.
TEST(CpuGroup, WritesInTheWindowsOrderAndStopsAtTheFirstError) {
  groups::DividerSettings badThreshold{{{"x", "166.67", "200.00"}, {true, true, true}}, false, {}};
  const CpuRow rows[] = {
      {"13.5 x 133.33, Athlon XP at 1.75",
       {"13.5", "", "133.33", "1.75"},
       kAthlonXp,
       {"EDITcpu=1800", "EDITagp=66.67", "EDITpci=33.33", "EDITabwaerme=69.7W"},
       1.75},
      {"the multiplier from the clock, read back as written",
       {"", "1800", "133.33", ""},
       {},
       {"EDITmulti=13.5", "EDITcpu=1800", "EDITagp=66.67", "EDITpci=33.33"},
       0},
      {"15 x 133.33 rounds to one decimal", {"", "2000", "133.33", ""}, {}, {"EDITmulti=15", "EDITcpu=2000",
                                                                              "EDITagp=66.67", "EDITpci=33.33"}, 0},
      {"no type picked: 0W, the typed voltage kept",
       {"13.5", "", "133.33", "1.6"},
       {},
       {"EDITcpu=1800", "EDITagp=66.67", "EDITpci=33.33", "EDITabwaerme=0W"},
       1.6},
      {"a bad voltage after the clocks", {"10", "", "100", "x"}, kAthlonXp,
       {"EDITcpu=1000", "EDITagp=66.67", "EDITpci=33.33", "error: 'x' ist kein gültiger Gleitkommawert"}, 1.75},
      {"a bad threshold: none of the clocks", {"10", "", "150", ""}, {},
       {"error: 'x' ist kein gültiger Gleitkommawert"}, 0, badThreshold},
      {"no clock for the multiplier", {"", "", "133.33", ""}, {}, {"error: '' ist kein gültiger Gleitkommawert"}, 0},
      {"an FSB of 0 for the multiplier", {"", "1800", "0", ""}, {}, {"error: Gleitkommadivision durch Null"}, 0},
      {"an empty FSB after the multiplier was written", {"", "1800", "", ""}, {},
       {"error: '' ist kein gültiger Gleitkommawert"}, 0},
      {"two marks in the multiplier: the box, then 0", {"1.3.5", "", "100", ""}, {},
       {kTooMany, "EDITcpu=0", "EDITagp=66.67", "EDITpci=33.33"}, 0},
      {"a clock too large to round after EDITcpu", {"1", "", "3e17", ""}, {},
       {"EDITcpu=3E17", "error: Ungültige Gleitkommaoperation"}, 0},
  };
  for (const CpuRow& row : rows) {
    // A copy, because the handler stores the voltage it reads in the processor. The row's own is
    // still needed below to show that the heat factor has not changed.
    groups::Processor processor = row.processor;
    Recorder recorder(false);
    const Events events = recorder.run([&](const numtext::Reading& reading, const groups::Sink& sink) {
      groups::Cpu(row.texts, row.dividers, processor, reading, sink);
    });
    EXPECT_EQ(events, row.expected) << row.name;
    EXPECT_EQ(processor.CoreVoltage, row.voltageAfter) << row.name;
    EXPECT_EQ(processor.HeatFactor, row.processor.HeatFactor) << row.name;
  }
}

TEST(CpuGroup, ReportsTheRulesAndTheBusesAboveTheirNominalClocks) {
  const groups::DividerSettings defaults{{{"133.33", "166.67", "200.00"}, {true, true, true}}, false, {}};
  groups::Processor processor;
  Recorder recorder(false);
  groups::CpuReport report;
  recorder.run([&](const numtext::Reading& reading, const groups::Sink& sink) {
    // Stored through the capture, as run hands back the events and not what the steps return. The
    // events of both runs are ignored here.
    report = groups::Cpu({"10", "", "150", ""}, defaults, processor, reading, sink);
  });
  EXPECT_EQ(report.clocks.pci.selection.rule, 1);
  EXPECT_EQ(report.clocks.pci.divider.denominator, 4);
  EXPECT_TRUE(report.pciAboveNominal);  // 37.5
  EXPECT_TRUE(report.agpAboveNominal);  // 75
  recorder.run([&](const numtext::Reading& reading, const groups::Sink& sink) {
    report = groups::Cpu({"10", "", "133.33", ""}, defaults, processor, reading, sink);
  });
  // 133.33 / 4 is 33.3325 and the linked AGP 66.665, so neither may count as above nominal.
  EXPECT_FALSE(report.pciAboveNominal);  // 33.33 is nominal, not above
  EXPECT_FALSE(report.agpAboveNominal);
}

// A sweep's rows read the same texts again and again: each with two marks
// warns once, ahead of the rows, which then warn no more and give the same
// texts as the window's one "=".
TEST(CpuGroup, RowsOfASweepWarnOnceForEachTextTheyShare) {
  int warnings = 0;
  const numtext::Reading reading{false, '.', [&](std::string_view) { ++warnings; }};
  const groups::DividerSettings dividers{{{"133.33", "1.6.7", "200.00"}, {true, true, true}}, false, {}};
  // The texts that stay the same from row to row, here multiplier and voltage. The FSB is left
  // out, as it is read anew in each row.
  const std::string_view same[] = {"1.3.5", "1.75"};
  const groups::CpuRows read = groups::ReadAheadForRows(dividers, same, reading);
  EXPECT_EQ(warnings, 2) << "the threshold and the multiplier, once each";
  const groups::CpuTexts texts{"1.3.5", "", "150", "1.75"};
  const auto written = [](std::vector<std::string>& into) {
    return [&into](groups::Field field, std::string text) {
      into.push_back(std::string(groups::NameOf(field)) + "=" + text);
    };
  };
  std::vector<std::string> row;
  groups::Processor processor;
  // Uses the dividers and the Reading that came out of reading ahead. With the original Reading
  // the broken multiplier would warn again in this row.
  groups::Cpu(texts, read.dividers, processor, read.rows, written(row));
  EXPECT_EQ(warnings, 2) << "a row warns no more";
  // The broken threshold and multiplier count as 0: band 2 from rule 4.
  EXPECT_EQ(row, (std::vector<std::string>{"EDITcpu=0", "EDITagp=60", "EDITpci=30", "EDITabwaerme=0W"}));
  std::vector<std::string> window;
  // Reads the original texts on demand and has no warning callback, so two marks in a text must be
  // accepted without one. Using the same processor again changes nothing, as the voltage text is
  // read afresh.
  groups::Cpu(texts, dividers, processor, {false, '.', {}}, written(window));
  EXPECT_EQ(row, window);
}

TEST(ProcessorList, ClosingLoadsThePickedRowAndAlwaysWritesTheVoltage) {
  struct Row {
    int type;
    groups::Processor before;
    bool comma;
    Events expected;
    groups::Processor after;
  } rows[] = {
      {0, {}, false, {"EDITvcore=1.75"}, {1.75, 0.1264}},
      {3, {}, false, {"EDITvcore=1.5"}, {1.5, 0.1144}},
      {4, {}, true, {"EDITvcore=1,6"}, {1.6, 0.1564}},
      {-1, {}, false, {"EDITvcore=0"}, {0, 0}},                   // nothing picked yet
      {-1, {1.8, 0.1378}, false, {"EDITvcore=1.8"}, {1.8, 0.1378}},  // the last voltage read
      {0, {1.8, 0.1264}, false, {"EDITvcore=1.75"}, {1.75, 0.1264}},  // the row again over a typed one
  };
  for (const Row& row : rows) {
    groups::Processor processor = row.before;
    Recorder recorder(row.comma);
    const Events events = recorder.run([&](const numtext::Reading& reading, const groups::Sink& sink) {
      groups::ProcessorCloseUp(row.type, processor, reading.comma, sink);
    });
    EXPECT_EQ(events, row.expected) << row.type;
    EXPECT_EQ(processor.CoreVoltage, row.after.CoreVoltage) << row.type;
    EXPECT_EQ(processor.HeatFactor, row.after.HeatFactor) << row.type;
  }
}

// field is the one being left; the expected events name its partner, which receives the result.
struct LeaveRow {
  groups::Field field;
  const char* text;
  bool comma;
  Events expected;
};

// The dash written for a missing partner has to be ignored when that field is left in turn, or it
// would raise a conversion error. Two marks count as 0 after the box, and what follows depends on
// the pair: 0 lies below the lowest clock and gives a dash, while 0 as an airflow converts to 0.
TEST(ConversionPairs, LeavingAFieldWritesItsPartnerOrNothing) {
  using enum groups::Field;
  const LeaveRow rows[] = {
      {EDITmhz, "1533", false, {"EDITrating=1800"}},
      {EDITmhz, "1333", false, {"EDITrating=1500"}},
      {EDITmhz, "1334", false, {"EDITrating=1502"}},  // 1501.5, ties to even
      {EDITmhz, "2000", false, {"EDITrating=2500"}},  // 2500.5, ties to even
      {EDITmhz, "1000", false, {"EDITrating=-"}},
      {EDITrating, "1800", false, {"EDITmhz=1533"}},
      {EDITrating, "1501", false, {"EDITmhz=1334"}},
      {EDITrating, "1499", false, {"EDITmhz=-"}},
      {EDITcfm, "35.5", false, {"EDITmmmh=60.35"}},
      {EDITcfm, "35,5", true, {"EDITmmmh=60,35"}},
      {EDITmmmh, "10", false, {"EDITcfm=5.88"}},
      {EDITmmmh, "100", false, {"EDITcfm=58.82"}},
      {EDITmhz, "", false, {}},   // an empty field converts nothing
      {EDITrating, "-", false, {}},  // nor does the dash the program wrote
      {EDITmhz, "1.000,5", false, {kTooMany, "EDITrating=-"}},
      {EDITcfm, "1,2,3", false, {kTooMany, "EDITmmmh=0"}},
      {EDITcfm, "x", false, {"error: 'x' ist kein gültiger Gleitkommawert"}},
  };
  for (const LeaveRow& row : rows) {
    Recorder recorder(row.comma);
    const Events events = recorder.run([&](const numtext::Reading& reading, const groups::Sink& sink) {
      groups::Leave(row.field, row.text, reading, sink);
    });
    EXPECT_EQ(events, row.expected) << groups::NameOf(row.field) << " '" << row.text << "'";
  }
}

}  // namespace
