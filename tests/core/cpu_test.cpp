// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/cpu.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "outcome.h"

namespace {

using checks::Is;
using checks::Outcome;

// A rule asks for a threshold each time one of its conditions reads it, and
// for no other: what a table's source is asked, in order.
TEST(SelectBand, AsksForTheThresholdsItsRulesReach) {
  struct Row {
    const char* name;
    double fsb;
    std::array<bool, 3> switches;
    int rule;
    std::vector<std::size_t> asked;
  };
  // With all switches off at 200 the reads fall to rules 0 to 6 as 0 | 0 1 | 0 2 | 0 | 1 2 | 1 |
  // 2. A rule stops at its first condition that fails, and 200 < T3 fails because the upper bound
  // is strict. Rule 7 reads nothing.
  const Row rows[] = {
      {"100: rule 0 reads T1 alone", 100, {true, true, true}, 0, {0}},
      {"150: rule 1 reads T1 twice, then T2", 150, {true, true, true}, 1, {0, 0, 1}},
      {"200, all off: every rule's first condition that can fail", 200, {false, false, false}, 7,
       {0, 0, 1, 0, 2, 0, 1, 2, 1, 2}},
  };
  constexpr std::array<double, 3> kThresholds = {133.33, 166.67, 200};
  for (const Row& row : rows) {
    std::vector<std::size_t> asked;
    // The source of the thresholds is a callable, so it can log the index before it answers. The
    // log is new for each row.
    const calc::DividerRules table{[&](std::size_t i) {
                                     asked.push_back(i);
                                     return kThresholds[i];
                                   },
                                   row.switches};
    EXPECT_EQ(calc::SelectBand(row.fsb, table).rule, row.rule) << row.name;
    EXPECT_EQ(asked, row.asked) << row.name;
  }
}

// The meaning of a and b changes with the table: clock and FSB for Multiplier, multiplier and FSB
// for CpuClock.
struct Step {
  const char* name;
  double a;
  double b;
  Outcome expected;
};

TEST(CpuClock, MultiplierAndClockToOnePlace) {
  // A zero FSB has two distinct errors, as in IEEE arithmetic: 1800 / 0 is a division by zero, 0 /
  // 0 an invalid operation.
  const std::vector<Step> multipliers = {
      {"1800 / 133.33 -> 13.5", 1800, 133.33, Is(0x1.bp+3)},
      {"2000 / 133.33 -> 15", 2000, 133.33, Is(0x1.ep+3)},
      {"1800 / 0 -> division by zero", 1800, 0, checks::kDivisionByZero},
      {"0 / 0 -> invalid", 0, 0, checks::kInvalidOperation},
  };
  for (const Step& row : multipliers) {
    EXPECT_EQ(checks::Capture([&] { return calc::Multiplier(row.a, row.b); }), row.expected)
        << row.name;
  }
  const std::vector<Step> clocks = {
      {"18 x 133.33 -> 2399.9", 18, 133.33, Is(0x1.2bfcccccccccdp+11)},
      {"15 x 133.33 -> 2000 (a hair above 1999.95)", 15, 133.33, Is(0x1.f4p+10)},
      {"13.5 x 133.33 -> 1800", 13.5, 133.33, Is(0x1.c2p+10)},
  };
  for (const Step& row : clocks) {
    EXPECT_EQ(checks::Capture([&] { return calc::CpuClock(row.a, row.b); }), row.expected)
        << row.name;
  }
}

}  // namespace
