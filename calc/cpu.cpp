// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/cpu.h"

#include <algorithm>
#include <exception>

#include "numtext/error.h"
#include "numtext/extended.h"
#include "numtext/number_to_text.h"
#include "numtext/rounding.h"
#include "numtext/text_to_number.h"

namespace calc {

using numtext::Extended;
using numtext::StoreDouble;

namespace {

// Lets a typed 166.66 count as having reached 166.67.
constexpr Extended kMargin = 0.01L;

constexpr Divider kPciDividers[] = {{1, 3}, {1, 4}, {1, 5}, {1, 6}};
constexpr Divider kAgpDividers[] = {{2, 3}, {1, 2}, {2, 5}, {1, 3}};
constexpr int kBandOfRule[] = {0, 1, 1, 1, 2, 2, 3, 0};

// (numerator × fsb) / denominator in extended, stored as a double.
BusClock Clock(Selection selection, const Divider (&dividers)[4], Extended fsb) {
  const Divider divider = dividers[selection.band];
  return {StoreDouble(divider.numerator * fsb / divider.denominator), selection, divider};
}

// threshold(i) is threshold i of the table as a rule reads it.
template <class Threshold>
int FirstRule(double fsb, const std::array<bool, 3>& switches, Threshold threshold) {
  const Extended f = fsb;
  const auto t = [&](int i) -> Extended { return threshold(static_cast<std::size_t>(i)); };
  const bool s1 = switches[0];
  const bool s2 = switches[1];
  const bool s3 = switches[2];

  if (t(0) > f) return 0;
  if (f > t(0) - kMargin && f < t(1) && s1) return 1;
  if (f > t(0) - kMargin && f < t(2) && s1 && !s2) return 2;
  if (f > t(0) - kMargin && s1 && !s2 && !s3) return 3;
  if (f > t(1) - kMargin && f < t(2) && s2) return 4;
  if (f > t(1) - kMargin && s2 && !s3) return 5;
  if (f > t(2) - kMargin && s3) return 6;
  return 7;
}

Selection SelectionOf(int rule) { return {rule, kBandOfRule[rule]}; }

// The PCI clock of the PCI table's selection, and the AGP clock linked to it.
BusClocks ClocksOf(double fsb, Selection pci) { return {Clock(pci, kPciDividers, fsb), Clock(pci, kAgpDividers, fsb)}; }

Selection SelectReadBand(double fsb, const ReadTable& table) {
  return SelectionOf(FirstRule(fsb, table.switches, [&](std::size_t i) {
    const auto& threshold = table.thresholds[i];
    if (const double* value = std::get_if<double>(&threshold)) return *value;
    std::rethrow_exception(std::get<std::exception_ptr>(threshold));
  }));
}

ReadTable ReadThresholds(const DividerTable& table, const numtext::Reading& reading) {
  ReadTable read{{}, table.switches};
  for (std::size_t i = 0; i < read.thresholds.size(); ++i) {
    try {
      read.thresholds[i] = numtext::TextToNumber(table.thresholds[i], reading);
    } catch (const numtext::Error&) {
      read.thresholds[i] = std::current_exception();
    }
  }
  return read;
}

}  // namespace

std::array<std::string, 3> DefaultThresholds(bool comma) {
  std::array<std::string, 3> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = numtext::WithMark(kDefaultThresholds[i], comma);
  return texts;
}

Selection SelectBand(double fsb, const DividerTable& table, const numtext::Reading& reading) {
  // Converted anew at every read: a bad text fails, or warns, only where a rule reaches it.
  return numtext::AtExtendedPrecision([&] {
    return SelectionOf(FirstRule(fsb, table.switches, [&](std::size_t i) -> Extended {
      return numtext::TextToNumber(table.thresholds[i], reading);
    }));
  });
}

BusClocks SelectPciDivider(double fsb, const DividerSettings& settings, const numtext::Reading& reading) {
  return numtext::AtExtendedPrecision([&] { return ClocksOf(fsb, SelectBand(fsb, settings.pci, reading)); });
}

BusClock SelectAgpDivider(double fsb, const DividerSettings& settings, const numtext::Reading& reading) {
  return numtext::AtExtendedPrecision([&] { return Clock(SelectBand(fsb, settings.agp, reading), kAgpDividers, fsb); });
}

BusClocks DivideBusClocks(double fsb, const DividerSettings& settings, const numtext::Reading& reading) {
  BusClocks clocks = SelectPciDivider(fsb, settings, reading);
  if (settings.separateAgp) clocks.agp = SelectAgpDivider(fsb, settings, reading);
  return clocks;
}

ReadSettings ReadAhead(const DividerSettings& settings, const numtext::Reading& reading) {
  ReadSettings read{ReadThresholds(settings.pci, reading), settings.separateAgp, {}};
  if (settings.separateAgp) read.agp = ReadThresholds(settings.agp, reading);
  return read;
}

BusClocks DivideBusClocks(double fsb, const ReadSettings& settings) {
  return numtext::AtExtendedPrecision([&] {
    BusClocks clocks = ClocksOf(fsb, SelectReadBand(fsb, settings.pci));
    if (settings.separateAgp) clocks.agp = Clock(SelectReadBand(fsb, settings.agp), kAgpDividers, fsb);
    return clocks;
  });
}

double Multiplier(double mhz, double fsb) {
  return numtext::AtExtendedPrecision([&] { return numtext::RoundTo(numtext::Divide(mhz, fsb), 10); });
}

double CpuClock(double mult, double fsb) {
  return numtext::AtExtendedPrecision([&] { return numtext::RoundTo(static_cast<Extended>(mult) * fsb, 10); });
}

}  // namespace calc
