// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <exception>
#include <string>
#include <string_view>
#include <variant>

#include "calc/cpu.h"
#include "numtext/reading.h"

namespace groups {

// One divider table of the divider dialog: three FSB thresholds as typed,
// with a switch each, for the dividers of bands 1 to 3.
struct DividerTable {
  std::array<std::string, 3> thresholds;
  std::array<bool, 3> switches{};
};

// The divider dialog's settings, which the CPU group reads at every "=".
struct DividerSettings {
  DividerTable pci;
  bool separateAgp = false;
  DividerTable agp;
};

// The divider dialog's default thresholds as written with "." (the windows
// write "," for them under DecimalComma).
inline constexpr std::array<std::string_view, 3> kDefaultThresholds = {"133.33", "166.67", "200.00"};

// The default thresholds as the dialog writes them.
std::array<std::string, 3> DefaultThresholds(bool comma);

// The rules of one table, its thresholds read with reading each time a
// condition reads one: a bad threshold fails, or warns, only when a rule
// reaches it.
calc::Selection SelectBand(double fsb, const DividerTable& table, const numtext::Reading& reading);
// The bus clocks of the CPU group's "=", reading the thresholds so.
calc::BusClocks DivideBusClocks(double fsb, const DividerSettings& settings, const numtext::Reading& reading);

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
calc::BusClocks DivideBusClocks(double fsb, const ReadSettings& settings);

}  // namespace groups
