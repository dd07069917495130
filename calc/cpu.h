// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstddef>
#include <functional>

namespace calc {

// The buses' nominal clocks: a shown clock above one overclocks its bus.
inline constexpr double kNominalPci = 33.33;
inline constexpr double kNominalAgp = 66.67;

// The rule of a divider table that decided, numbered in the order the rules
// are tried (0: below the first threshold, 7: none held), and the band it
// selects: 0 for the undivided clock, 1 to 3 for the dividers of the table.
struct Selection {
  int rule;
  int band;
};

// One divider table as its rules read it: threshold i (0 to 2) of the FSB
// bands 1 to 3 (PCI 1/4, 1/5, 1/6; AGP 1/2, 2/5, 1/3), asked for each time a
// condition reads it and only then, so that a threshold that cannot be had
// fails only where a rule reaches it; and the band's switches.
struct DividerRules {
  std::function<double(std::size_t)> threshold;
  std::array<bool, 3> switches{};
};

Selection SelectBand(double fsb, const DividerRules& table);

// A fraction of the front-side bus clock.
struct Divider {
  int numerator;
  int denominator;
};

// A bus clock as the divider rules set it, in MHz, not yet rounded for display.
struct BusClock {
  double mhz;
  Selection selection;
  Divider divider;
};

struct BusClocks {
  BusClock pci;
  BusClock agp;
};

// Both clocks of the CPU calculation: the PCI table's rules give the PCI
// clock and the AGP clock linked to it; with the separate AGP dividers on
// (separateAgp not null) the AGP table's rules give the AGP clock instead.
BusClocks DivideBusClocks(double fsb, const DividerRules& pci, const DividerRules* separateAgp);

// Round(mhz / fsb * 10) / 10.
double Multiplier(double mhz, double fsb);

// Round(mult * fsb * 10) / 10.
double CpuClock(double mult, double fsb);

}  // namespace calc
