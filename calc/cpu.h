#pragma once
#include <array>
#include <string>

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

struct BusClocks {
  double pci;
  double agp;
};

// The band the rules pick: 0 for the undivided 1/3 (PCI) or 2/3 (AGP), 1 to 3
// for the dividers of the table. Thresholds are converted with comma each time
// a condition reads one, so a bad threshold fails only when it is reached.
int SelectBand(double fsb, const DividerTable& table, bool comma);

BusClocks SelectPciDivider(double fsb, const DividerSettings& settings, bool comma);
double SelectAgpDivider(double fsb, const DividerSettings& settings, bool comma);

// Round(mhz / fsb * 10) / 10.
double Multiplier(double mhz, double fsb);

// Round(mult * fsb * 10) / 10.
double CpuClock(double mult, double fsb);

}  // namespace calc
