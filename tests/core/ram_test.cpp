// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/ram.h"

#include <gtest/gtest.h>

#include <vector>

#include "outcome.h"

namespace {

using calc::MemoryType;
using checks::Is;
using checks::Outcome;

// Checks MemoryClock and, fed with its result, EffectiveClock. Capture turns a returned value or a
// thrown error into text, so rows that expect numbers and rows that expect faults share one table.
struct Row {
  const char* name;
  double ns;
  MemoryType type;
  Outcome clock;
  Outcome effective;
};

void ExpectClocks(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    const Outcome clock = checks::Capture([&] { return calc::MemoryClock(row.ns); });
    // MemoryClock is called again inside this capture, so its error also becomes the outcome
    // expected for the effective clock.
    const Outcome effective = checks::Capture(
        [&] { return calc::EffectiveClock(calc::MemoryClock(row.ns), row.type); });
    EXPECT_EQ(clock, row.clock) << row.name << ": memory clock of " << Is(row.ns) << " ns";
    EXPECT_EQ(effective, row.effective) << row.name << ": effective clock of " << Is(row.ns) << " ns";
  }
}

TEST(Ram, ClockAndEffectiveClockToTwoPlaces) {
  // The effective clock multiplies the clock already rounded to two places: 1000 / 6 gives 166.67
  // and DDR doubles that to 333.34, not 333.33. Multiplying by 2 or 4 leaves the hexfloat digits
  // alone and raises the exponent by 1 or 2. At 1e300 ns the clock rounds to 0 without an error.
  ExpectClocks({
      {"6 ns DDR -> 166.67, 333.34", 6, MemoryType::Ddr, Is(0x1.4d570a3d70a3dp+7),
       Is(0x1.4d570a3d70a3dp+8)},
      {"7 ns SDR -> 142.86, 142.86", 7, MemoryType::Sdr, Is(0x1.1db851eb851ecp+7),
       Is(0x1.1db851eb851ecp+7)},
      {"7 ns DDR -> 142.86, 285.72", 7, MemoryType::Ddr, Is(0x1.1db851eb851ecp+7),
       Is(0x1.1db851eb851ecp+8)},
      {"7 ns QDR -> 142.86, 571.44", 7, MemoryType::Qdr, Is(0x1.1db851eb851ecp+7),
       Is(0x1.1db851eb851ecp+9)},
      {"5 ns DDR -> 200, 400", 5, MemoryType::Ddr, Is(0x1.9p+7), Is(0x1.9p+8)},
      {"10 ns QDR -> 100, 400", 10, MemoryType::Qdr, Is(0x1.9p+6), Is(0x1.9p+8)},
      {"-6 ns DDR -> -166.67, -333.34", -6, MemoryType::Ddr, Is(-0x1.4d570a3d70a3dp+7),
       Is(-0x1.4d570a3d70a3dp+8)},
      {"6 ns, no type -> 166.67, 0", 6, MemoryType::None, Is(0x1.4d570a3d70a3dp+7), Is(0.0)},
      {"1e300 ns DDR -> 0, 0", 1e300, MemoryType::Ddr, Is(0.0), Is(0.0)},
      {"0 ns -> division by zero", 0, MemoryType::Ddr, checks::kDivisionByZero,
       checks::kDivisionByZero},
      {"-0 ns -> division by zero", -0.0, MemoryType::Sdr, checks::kDivisionByZero,
       checks::kDivisionByZero},
      {"smallest subnormal ns -> invalid (clock beyond 64 bits)", 0x0.0000000000001p-1022,
       MemoryType::Sdr, checks::kInvalidOperation, checks::kInvalidOperation},
  });
}

}  // namespace
