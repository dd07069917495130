// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <exception>
#include <string>
#include <string_view>
#include <variant>

#include "numtext/reading.h"

namespace calc {

// One divider table: three FSB thresholds as typed, with a switch each, for the
// dividers of bands 1 to 3 (PCI 1/4, 1/5, 1/6; AGP 1/2, 2/5, 1/3).
struct DividerTable {
  std::array<std::string, 3> thresholds;
  std::array<bool, 3> switches{};
};

struct DividerSettings {
  DividerTable pci;
  bool separateAgp = false;
  DividerTable agp;
};

// The divider dialog's defaults: the thresholds as written with "." (the
// windows write "," for them under DecimalComma), the PCI dividers on, the
// AGP dividers off.
inline constexpr std::array<std::string_view, 3> kDefaultThresholds = {"133.33", "166.67", "200.00"};
inline constexpr std::array<bool, 3> kDefaultPciSwitches = {true, true, true};
inline constexpr std::array<bool, 3> kDefaultAgpSwitches = {false, false, false};
// The buses' nominal clocks: a shown clock above one overclocks its bus.
inline constexpr double kNominalPci = 33.33;
inline constexpr double kNominalAgp = 66.67;

// The default thresholds as the dialog writes them.
std::array<std::string, 3> DefaultThresholds(bool comma);

// The rule of a divider table that decided, numbered in the order the rules
// are tried (0: below the first threshold, 7: none held), and the band it
// selects: 0 for the undivided clock, 1 to 3 for the dividers of the table.
struct Selection {
  int rule;
  int band;
};

// Thresholds are converted with reading each time a condition reads one, so
// a bad threshold fails, or warns, only when a rule reaches it.
Selection SelectBand(double fsb, const DividerTable& table, const numtext::Reading& reading);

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

// The PCI table's rules: the PCI clock and the AGP clock linked to it.
BusClocks SelectPciDivider(double fsb, const DividerSettings& settings, const numtext::Reading& reading);
// The AGP table's rules, for the separate AGP dividers.
BusClock SelectAgpDivider(double fsb, const DividerSettings& settings, const numtext::Reading& reading);
// Both clocks of the CPU calculation: the PCI table's, the AGP clock replaced
// by the AGP table's when the separate dividers are on.
BusClocks DivideBusClocks(double fsb, const DividerSettings& settings, const numtext::Reading& reading);

// The settings with their thresholds read ahead, once each, for many
// calculations with the same settings, as a sweep makes. Each holds its
// value, or the error its text gave, thrown where a rule reaches it: the
// same clocks and the same errors as reading the texts there, and a text
// with two separators warns once instead of at every read.
struct ReadTable {
  std::array<std::variant<double, std::exception_ptr>, 3> thresholds;
  std::array<bool, 3> switches{};
};
struct ReadSettings {
  ReadTable pci;
  bool separateAgp = false;
  ReadTable agp;  // read only for the separate AGP dividers
};
ReadSettings ReadAhead(const DividerSettings& settings, const numtext::Reading& reading);
BusClocks DivideBusClocks(double fsb, const ReadSettings& settings);

// Round(mhz / fsb * 10) / 10.
double Multiplier(double mhz, double fsb);

// Round(mult * fsb * 10) / 10.
double CpuClock(double mult, double fsb);

}  // namespace calc
