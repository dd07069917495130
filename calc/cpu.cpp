// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/cpu.h"

#include "numtext/error.h"
#include "numtext/extended.h"
#include "numtext/rounding.h"

namespace calc {

using numtext::Extended;
using numtext::StoreDouble;

namespace {

// Lets a typed 166.66 count as having reached 166.67.
// 0.01 as the x87 reads it.
constexpr Extended kMargin = numtext::TimesPowerOfTwo(0xa3d70a3d70a3d70a, -70);
#ifndef QUIRVANTOR_SOFT_EXTENDED
static_assert(kMargin == 0.01L);
#endif

// Both tables are indexed by band, so their rows must stay in step. In band 3 an FSB of 200 MHz
// gives PCI 200 / 6 = 33.33 and AGP 200 / 3 = 66.67.
constexpr Divider kPciDividers[] = {{1, 3}, {1, 4}, {1, 5}, {1, 6}};
constexpr Divider kAgpDividers[] = {{2, 3}, {1, 2}, {2, 5}, {1, 3}};
// Indexed by rule, one entry for each value FirstRule can return, 0 to 7.
constexpr int kBandOfRule[] = {0, 1, 1, 1, 2, 2, 3, 0};

// (numerator × fsb) / denominator in extended, stored as a double.
BusClock Clock(Selection selection, const Divider (&dividers)[4], Extended fsb) {
  const Divider divider = dividers[selection.band];
  // Multiplying by fsb first keeps the division out of integer arithmetic, where 1 / 3 would be 0.
  return {StoreDouble(divider.numerator * fsb / divider.denominator), selection, divider};
}

// The first rule whose conditions hold, tried in their order.
int FirstRule(double fsb, const DividerRules& table) {
  const Extended f = fsb;
  const auto t = [&](int i) -> Extended { return table.threshold(static_cast<std::size_t>(i)); };
  const bool s1 = table.switches[0];
  const bool s2 = table.switches[1];
  const bool s3 = table.switches[2];

  if (t(0) > f) return 0;
  // The thresholds stand before the switches in each condition, so they are read even when a
  // switch is off; reordering the operands would change which reads can fail. With thresholds 100,
  // 133.33 and 166.67 and all switches on, 140 MHz fails rules 1 to 3 and stops at rule 4, which
  // is band 2.
  if (f > t(0) - kMargin && f < t(1) && s1) return 1;
  if (f > t(0) - kMargin && f < t(2) && s1 && !s2) return 2;
  if (f > t(0) - kMargin && s1 && !s2 && !s3) return 3;
  if (f > t(1) - kMargin && f < t(2) && s2) return 4;
  if (f > t(1) - kMargin && s2 && !s3) return 5;
  if (f > t(2) - kMargin && s3) return 6;
  return 7;
}

}  // namespace

Selection SelectBand(double fsb, const DividerRules& table) {
  return numtext::AtExtendedPrecision([&] {
    const int rule = FirstRule(fsb, table);
    return Selection{rule, kBandOfRule[rule]};
  });
}

BusClocks DivideBusClocks(double fsb, const DividerRules& pci, const DividerRules* separateAgp) {
  return numtext::AtExtendedPrecision([&] {
    const Selection selection = SelectBand(fsb, pci);
    // The PCI selection sets both clocks at first. The AGP table's thresholds are read only if
    // separateAgp is given, and its result then replaces the linked AGP clock.
    BusClocks clocks{Clock(selection, kPciDividers, fsb), Clock(selection, kAgpDividers, fsb)};
    if (separateAgp) clocks.agp = Clock(SelectBand(fsb, *separateAgp), kAgpDividers, fsb);
    return clocks;
  });
}

double Multiplier(double mhz, double fsb) {
  // 2000 MHz over 133.33 is 15.0004, shown as 15.
  return numtext::AtExtendedPrecision([&] { return numtext::RoundTo(numtext::Divide(mhz, fsb), 10); });
}

double CpuClock(double mult, double fsb) {
  // The cast keeps the product extended until it is rounded: 12.5 * 133.33 = 1666.625 becomes
  // 1666.6.
  return numtext::AtExtendedPrecision([&] { return numtext::RoundTo(static_cast<Extended>(mult) * fsb, 10); });
}

}  // namespace calc
