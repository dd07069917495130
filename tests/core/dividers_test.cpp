// SPDX-License-Identifier: GPL-3.0-or-later
// The divider rules on the thresholds as the dialog holds them: read where a
// rule reaches them, or read ahead for a sweep, with the same results.
#include "groups/dividers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "numtext/rounding.h"
#include "numtext/text_to_number.h"
#include "outcome.h"

namespace {

using checks::Is;
using checks::Outcome;
using Thresholds = std::array<std::string, 3>;
using Switches = std::array<bool, 3>;

// Checks how an FSB and three threshold texts lead to a band, and the band to a PCI and an AGP
// clock. ExpectBands and ExpectClocks run each row in two ways: converting the texts as the rules
// reach them, and through ReadAhead, whose result then goes to DivideBusClocks. Both ways must
// give the same band, clock or error; the number of warnings may differ.
const Thresholds kDefaults = {"133.33", "166.67", "200.00"};
constexpr Switches kAllOn = {true, true, true};
constexpr Switches kAllOff = {false, false, false};

struct BandRow {
  std::string name;
  double fsb;
  Thresholds thresholds;
  Switches switches;
  Outcome expected;
  // Counts the warnings of the reading on demand. The count for reading ahead is worked out from
  // the texts instead.
  int warnings = 0;
  bool comma = false;
  // The mark the number conversion accepts. With comma on and '.' here, the text 133.33 turns into
  // 133,33 and is then refused.
  char systemMark = '.';
};

Outcome Band(std::int64_t band) { return Is(band); }

void ExpectBands(const std::vector<BandRow>& rows) {
  for (const BandRow& row : rows) {
    int warnings = 0;
    const numtext::Reading reading{row.comma, row.systemMark, [&](std::string_view) { ++warnings; }};
    const groups::DividerTable table{row.thresholds, row.switches};
    // Widened to int64_t, the type Band passes to Is, so both sides of the comparison are made
    // from the same type.
    const Outcome actual = checks::Capture(
        [&] { return std::int64_t{groups::SelectBand(row.fsb, table, reading).band}; });

    const std::string input = row.name + ": fsb " + Is(row.fsb) + ", thresholds '" +
                              row.thresholds[0] + "' '" + row.thresholds[1] + "' '" +
                              row.thresholds[2] + "', comma " + (row.comma ? "on" : "off");
    EXPECT_EQ(actual, row.expected) << input;
    EXPECT_EQ(warnings, row.warnings) << input << " (threshold conversions that warned)";

    // Read ahead: the same band or error; a text with two separators warns once.
    int aheadWarnings = 0;
    const numtext::Reading ahead{row.comma, row.systemMark, [&](std::string_view) { ++aheadWarnings; }};
    // The row's table goes in as the PCI table with the AGP linked to it. The empty AGP table is
    // then left unread, and the warnings counted come from the row's own texts.
    const groups::ReadSettings read = groups::ReadAhead({table, false, {}}, ahead);
    // ReadAhead runs outside Capture, so a text that is no number must not throw there; its error
    // has to wait until a rule uses the threshold. With T3 'x', an FSB of 100 still gives band 0.
    EXPECT_EQ(checks::Capture([&] { return std::int64_t{groups::DivideBusClocks(row.fsb, read).pci.selection.band}; }),
              row.expected)
        << input << " (read ahead)";
    // Reading ahead converts each text once, whether a rule needs it or not. A T1 of '1.2.3'
    // therefore warns once here, where reading on demand warns up to 4 times in these rows.
    EXPECT_EQ(aheadWarnings, std::count_if(row.thresholds.begin(), row.thresholds.end(), numtext::HasTooManySeparators))
        << input << " (read ahead)";
  }
}

// The first rule that matches wins: 133.325 lies above T1 - 0.01, as rule 1 asks, but rule 0 has
// already taken it as below T1. Lower bounds are a threshold less 0.01, upper bounds a bare
// threshold, and both are strict. In the descending table 210 is not below T1, rules 1, 2 and 4
// fail on their upper bounds, rules 3 and 5 need a switch that is off, and rule 6 takes it as
// above 133.33 - 0.01.
TEST(SelectBand, RulesInOrder) {
  ExpectBands({
      {"100 -> band 0 (rule 0)", 100, kDefaults, kAllOn, Band(0)},
      {"133.325, within the margin of T1 -> band 0 (rule 0 has none)", 133.325, kDefaults, kAllOn,
       Band(0)},
      {"133.33, equal to T1 -> band 1 (rule 1)", 133.33, kDefaults, kAllOn, Band(1)},
      {"166.66 -> band 1 (rule 1: below T2)", 166.66, kDefaults, kAllOn, Band(1)},
      {"166.66, P1 off -> band 2 (rule 4: above T2 - 0.01 in extended)", 166.66, kDefaults,
       {false, true, true}, Band(2)},
      {"166.67 -> band 2 (rule 4)", 166.67, kDefaults, kAllOn, Band(2)},
      {"180, P2 off -> band 1 (rule 2)", 180, kDefaults, {true, false, true}, Band(1)},
      {"200, P2 P3 off -> band 1 (rule 3)", 200, kDefaults, {true, false, false}, Band(1)},
      {"199.995 -> band 2 (rule 4: upper bounds have no margin)", 199.995, kDefaults, kAllOn,
       Band(2)},
      {"200, P3 off -> band 2 (rule 5)", 200, kDefaults, {true, true, false}, Band(2)},
      {"200 -> band 3 (rule 6)", 200, kDefaults, kAllOn, Band(3)},
      {"200, all off -> band 0 (rule 7)", 200, kDefaults, kAllOff, Band(0)},
      {"descending, 150 -> band 0 (rule 0)", 150, {"200", "166.67", "133.33"}, kAllOn, Band(0)},
      {"descending, 210 -> band 3 (rule 6)", 210, {"200", "166.67", "133.33"}, kAllOn, Band(3)},
      // 0.01 - 0.01L happens to be a double, so the fsb can sit exactly on the bound.
      {"fsb exactly T2 - 0.01, P1 off -> band 0 (the lower bound is strict)", 0x1.ecp-63,
       {"-1", "0.01", "200"}, {false, true, true}, Band(0)},
      {"comma thresholds, 166.67 -> band 2", 166.67, {"133,33", "166,67", "200,00"}, kAllOn,
       Band(2), 0, true, ','},
  });
}

// A text with two separators warns at each read and counts as 0. With T1 '1.2.3' an FSB of 100 is
// not below 0, so rule 0 fails, and rule 1 reads T1 again and matches: two warnings. T3 'x' fails
// at 170 in rule 2 although P2 is on and rules it out, because a rule reads its bounds before its
// switches.
TEST(SelectBand, ReadsEachThresholdOnlyWhereAConditionNeedsIt) {
  ExpectBands({
      {"T3 'x', 100 -> band 0, T3 never read", 100, {"133.33", "166.67", "x"}, kAllOn, Band(0)},
      {"T3 'x', 150 -> band 1, T3 never read", 150, {"133.33", "166.67", "x"}, kAllOn, Band(1)},
      {"T3 'x', 170 -> error from rule 2", 170, {"133.33", "166.67", "x"}, kAllOn,
       checks::Conversion("'x' ist kein gültiger Gleitkommawert")},
      {"T1 '1.2.3', 100 -> band 1, warned by rules 0 and 1", 100, {"1.2.3", "166.67", "200.00"},
       kAllOn, Band(1), 2},
      {"T1 '1.2.3', 100, P1 off -> band 0, warned by rules 0 to 3", 100,
       {"1.2.3", "166.67", "200.00"}, {false, true, true}, Band(0), 4},
      {"T2 '1,2,3', 150 -> band 2, warned by rules 1 and 4", 150, {"133.33", "1,2,3", "200.00"},
       kAllOn, Band(2), 2},
      {"'.' thresholds with comma on and a '.' system -> error at T1", 100, kDefaults, kAllOn,
       checks::Conversion("'133,33' ist kein gültiger Gleitkommawert"), 0, true, '.'},
  });
}

// The last three fields are the expected clocks as shown, the CPU clock to one decimal and the
// buses to two. The agp switches count only if separateAgp is set.
struct ClockRow {
  const char* name;
  double mult;
  double fsb;
  Switches pci;
  bool separateAgp;
  Switches agp;
  double cpu;
  double pciClock;
  double agpClock;
};

void ExpectClocks(const std::vector<ClockRow>& rows) {
  for (const ClockRow& row : rows) {
    const groups::DividerSettings settings{{kDefaults, row.pci}, row.separateAgp, {kDefaults, row.agp}};
    // Takes a callable, not a value, so that the division runs inside Capture and an error becomes
    // an outcome. The bus clocks arrive unrounded and are rounded to hundredths here; CpuClock
    // rounds by itself.
    const auto shown = [&](auto select) {
      return checks::Capture([&] { return numtext::RoundTo(select(), 100); });
    };
    const Outcome cpu = checks::Capture([&] { return calc::CpuClock(row.mult, row.fsb); });
    const Outcome pci = shown([&] { return groups::DivideBusClocks(row.fsb, settings, {}).pci.mhz; });
    const Outcome agp = shown([&] { return groups::DivideBusClocks(row.fsb, settings, {}).agp.mhz; });
    EXPECT_EQ(cpu, Is(row.cpu)) << row.name << ": CPU clock";
    EXPECT_EQ(pci, Is(row.pciClock)) << row.name << ": PCI clock";
    EXPECT_EQ(agp, Is(row.agpClock)) << row.name << ": AGP clock";
    const groups::ReadSettings read = groups::ReadAhead(settings, {});
    // Compared with the outcome of reading on demand, not with the row's number, so a failure here
    // alone points to the reading ahead.
    EXPECT_EQ(shown([&] { return groups::DivideBusClocks(row.fsb, read).pci.mhz; }), pci) << row.name << " (read ahead)";
    EXPECT_EQ(shown([&] { return groups::DivideBusClocks(row.fsb, read).agp.mhz; }), agp) << row.name << " (read ahead)";
  }
}

TEST(BusClocks, ReadAheadReadsOnlyTheTablesInUse) {
  // Just one of these texts has two separators, so reading the table warns once. The other two are
  // no numbers and stay silent until a rule uses them.
  const Thresholds bad = {"x", "1.2.3", "y"};
  for (const bool separateAgp : {false, true}) {
    int warnings = 0;
    const numtext::Reading reading{false, '.', [&](std::string_view) { ++warnings; }};
    const groups::DividerSettings settings{{kDefaults, kAllOn}, separateAgp, {bad, kAllOn}};
    const groups::ReadSettings read = groups::ReadAhead(settings, reading);
    EXPECT_EQ(warnings, separateAgp ? 1 : 0) << "separate AGP " << separateAgp;
    // Both buses are worked out in one call. Asking for the PCI clock therefore still raises the
    // error of a separate AGP table, though the PCI table is good.
    const Outcome pci = checks::Capture([&] { return groups::DivideBusClocks(200, read).pci.mhz; });
    EXPECT_EQ(pci, separateAgp ? checks::Conversion("'x' ist kein gültiger Gleitkommawert")
                               : checks::Capture([&] { return groups::DivideBusClocks(200, settings, {}).pci.mhz; }))
        << "separate AGP " << separateAgp;
  }
}

// Bands 0 to 3 divide the FSB by 3, 4, 5 and 6 for PCI, and a linked AGP runs at twice that clock.
// The AGP clock does not come from the rounded PCI clock: 100 gives 33.33 and 66.67, not 66.66.
// With a separate AGP and its second switch alone on, 200 falls to rule 5 and gives 200 x 2/5 =
// 80.
TEST(BusClocks, DividersOfTheSelectedBand) {
  ExpectClocks({
      {"x10, 100 -> 1000, 33.33, 66.67", 10, 100, kAllOn, false, kAllOff, 0x1.f4p+9,
       0x1.0aa3d70a3d70ap+5, 0x1.0aae147ae147bp+6},
      {"x10, 133 -> 1330, 44.33, 88.67", 10, 133, kAllOn, false, kAllOff, 0x1.4c8p+10,
       0x1.62a3d70a3d70ap+5, 0x1.62ae147ae147bp+6},
      {"x10, 133.33 -> 1333.3, 33.33, 66.67 (66.665 stored lies above the tie)", 10, 133.33,
       kAllOn, false, kAllOff, 0x1.4d53333333333p+10, 0x1.0aa3d70a3d70ap+5, 0x1.0aae147ae147bp+6},
      {"x10, 150 -> 1500, 37.5, 75", 10, 150, kAllOn, false, kAllOff, 0x1.77p+10, 0x1.2cp+5,
       0x1.2cp+6},
      {"x10, 166.67 -> 1666.7, 33.33, 66.67", 10, 166.67, kAllOn, false, kAllOff,
       0x1.a0acccccccccdp+10, 0x1.0aa3d70a3d70ap+5, 0x1.0aae147ae147bp+6},
      {"x10, 200 -> 2000, 33.33, 66.67", 10, 200, kAllOn, false, kAllOff, 0x1.f4p+10,
       0x1.0aa3d70a3d70ap+5, 0x1.0aae147ae147bp+6},
      {"x10, 210 -> 2100, 35, 70", 10, 210, kAllOn, false, kAllOff, 0x1.068p+11, 0x1.18p+5,
       0x1.18p+6},
      {"x10, 166.66 -> 1666.6, 41.66, 83.33 (41.665 stored lies below the tie)", 10, 166.66,
       kAllOn, false, kAllOff, 0x1.a0a6666666666p+10, 0x1.4d47ae147ae14p+5, 0x1.4d51eb851eb85p+6},
      {"x10, 166.66, P1 off -> 33.33, 66.66", 10, 166.66, {false, true, true}, false, kAllOff,
       0x1.a0a6666666666p+10, 0x1.0aa3d70a3d70ap+5, 0x1.0aa3d70a3d70ap+6},
      {"x10, 200, PCI all off -> 66.67, 133.33", 10, 200, kAllOff, false, kAllOff, 0x1.f4p+10,
       0x1.0aae147ae147bp+6, 0x1.0aa8f5c28f5c3p+7},
      {"separate AGP all off, 133.33 -> AGP 88.89, PCI 33.33", 10, 133.33, kAllOn, true, kAllOff,
       0x1.4d53333333333p+10, 0x1.0aa3d70a3d70ap+5, 0x1.638f5c28f5c29p+6},
      {"separate AGP only G2, x11, 200 -> 2200, AGP 80, PCI 33.33", 11, 200, kAllOn, true,
       {false, true, false}, 0x1.13p+11, 0x1.0aa3d70a3d70ap+5, 0x1.4p+6},
  });
}

// A linked AGP reports the rule of the PCI selection, and its divider is twice the PCI one in
// lowest terms: 1/4 becomes 1/2. Numerator and denominator are compared one by one, so 2/4 would
// fail.
TEST(BusClocks, TellTheRuleAndDividerThatApplied) {
  struct Row {
    const char* name;
    double fsb;
    bool separateAgp;
    Switches agp;
    int pciRule, pciNumerator, pciDenominator;
    int agpRule, agpNumerator, agpDenominator;
  };
  const Row rows[] = {
      {"100 -> rule 0: 1/3, linked 2/3", 100, false, kAllOff, 0, 1, 3, 0, 2, 3},
      {"150 -> rule 1: 1/4, linked 1/2", 150, false, kAllOff, 1, 1, 4, 1, 1, 2},
      {"200 -> rule 6: 1/6, linked 1/3", 200, false, kAllOff, 6, 1, 6, 6, 1, 3},
      {"200, separate AGP all off -> AGP rule 7: 2/3", 200, true, kAllOff, 6, 1, 6, 7, 2, 3},
      {"200, separate AGP only G2 -> AGP rule 5: 2/5", 200, true, {false, true, false}, 6, 1, 6, 5, 2, 5},
  };
  for (const Row& row : rows) {
    const groups::DividerSettings settings{{kDefaults, kAllOn}, row.separateAgp, {kDefaults, row.agp}};
    const calc::BusClocks clocks = groups::DivideBusClocks(row.fsb, settings, {});
    EXPECT_EQ(clocks.pci.selection.rule, row.pciRule) << row.name;
    EXPECT_EQ(clocks.pci.divider.numerator, row.pciNumerator) << row.name;
    EXPECT_EQ(clocks.pci.divider.denominator, row.pciDenominator) << row.name;
    EXPECT_EQ(clocks.agp.selection.rule, row.agpRule) << row.name;
    EXPECT_EQ(clocks.agp.divider.numerator, row.agpNumerator) << row.name;
    EXPECT_EQ(clocks.agp.divider.denominator, row.agpDenominator) << row.name;
  }
}

}  // namespace
