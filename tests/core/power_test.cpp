// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/power.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "outcome.h"

namespace {

using checks::Is;

// Feeds Dissipation voltages, clocks and heat factors, the factors mostly looked up by type name,
// and compares the watts as hexfloat text, so a difference of one unit in the last place fails.
struct Row {
  const char* name;
  double voltage;
  double fsb;
  double mult;
  double heatFactor;
  double watts;
};

const calc::ProcessorType& Type(std::string_view name) {
  for (const auto& type : calc::ProcessorTypeTable) {
    if (type.name == name) return type;
  }
  // The rows are built before the loop, so a misspelt name ends the whole test, not just its row.
  throw std::invalid_argument("no processor type " + std::string(name));
}

TEST(Dissipation, TenthsOfAWattFromVoltageSquaredClockAndFactor) {
  // For Willamette, an exact 759.5 tenths would go to the even 760, or 76.0 W; the binary product
  // lies just below and gives 75.9.
  const std::vector<Row> rows = {
      {"Athlon XP, 1.75 V, 133.33 x 13.5 -> 69.7", Type("Athlon XP").coreVoltage, 133.33, 13.5,
       Type("Athlon XP").heatFactor, 0x1.16ccccccccccdp+6},
      {"Northwood, 1.5 V, 133.33 x 18 -> 61.8", Type("Pentium IV (Northwood)").coreVoltage, 133.33,
       18, Type("Pentium IV (Northwood)").heatFactor, 0x1.ee66666666666p+5},
      {"Willamette, 1.75 V, 100 x 20 -> 75.9 (759.5 in decimals, just below in binary)", 1.75, 100,
       20, Type("Pentium IV (Willamette)").heatFactor, 0x1.2f9999999999ap+6},
      {"no type picked, 1.75 V, 133.33 x 13.5 -> 0", 1.75, 133.33, 13.5, 0, 0.0},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(checks::Capture(
                  [&] { return calc::Dissipation(row.voltage, row.fsb, row.mult, row.heatFactor); }),
              Is(row.watts))
        << row.name;
  }
}

}  // namespace
