// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/ram.h"

#include "numtext/error.h"
#include "numtext/extended.h"
#include "numtext/rounding.h"

namespace calc {

using numtext::Extended;

// Turns a cycle time into a clock and scales a clock by memory type, both rounded to two decimals:
// 6 ns gives 16666.67, then 16667, then 166.67 MHz.
double MemoryClock(double ns) {
  return numtext::AtExtendedPrecision([&] {
    const Extended scaled = numtext::Divide(1, ns) * 100000;
    return numtext::StoreDouble(static_cast<Extended>(numtext::Round(scaled)) / 100);
  });
}

double EffectiveClock(double clock, MemoryType type) {
  int factor = 0;
  switch (type) {
    case MemoryType::Sdr: factor = 1; break;
    case MemoryType::Ddr: factor = 2; break;
    case MemoryType::Qdr: factor = 4; break;
    // Returns before any rounding; the other types leave the switch with their factor set.
    case MemoryType::None: return 0;
  }
  return numtext::AtExtendedPrecision([&] { return numtext::RoundTo(static_cast<Extended>(clock) * factor, 100); });
}

}  // namespace calc
