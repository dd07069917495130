#include "calc/cpu.h"

#include "numtext/error.h"
#include "numtext/extended.h"
#include "numtext/rounding.h"
#include "numtext/text_to_number.h"

namespace calc {

using numtext::Extended;
using numtext::StoreDouble;

namespace {

// Lets a typed 166.66 count as having reached 166.67.
constexpr Extended kMargin = 0.01L;

double PciClock(int band, Extended fsb) {
  constexpr int kDivisors[] = {3, 4, 5, 6};
  return StoreDouble(fsb / kDivisors[band]);
}

double AgpClock(int band, Extended fsb) {
  switch (band) {
    case 1: return StoreDouble(fsb / 2);
    case 2: return StoreDouble(2 * fsb / 5);
    case 3: return StoreDouble(fsb / 3);
    default: return StoreDouble(2 * fsb / 3);
  }
}

}  // namespace

int SelectBand(double fsb, const DividerTable& table, bool comma) {
  const Extended f = fsb;
  // Converted anew at every read: a bad text fails, or warns, only where a rule reaches it.
  const auto t = [&](int i) -> Extended {
    return numtext::TextToNumber(table.thresholds[static_cast<std::size_t>(i)], comma);
  };
  const bool s1 = table.switches[0];
  const bool s2 = table.switches[1];
  const bool s3 = table.switches[2];

  if (t(0) > f) return 0;
  if (f > t(0) - kMargin && f < t(1) && s1) return 1;
  if (f > t(0) - kMargin && f < t(2) && s1 && !s2) return 1;
  if (f > t(0) - kMargin && s1 && !s2 && !s3) return 1;
  if (f > t(1) - kMargin && f < t(2) && s2) return 2;
  if (f > t(1) - kMargin && s2 && !s3) return 2;
  if (f > t(2) - kMargin && s3) return 3;
  return 0;
}

BusClocks SelectPciDivider(double fsb, const DividerSettings& settings, bool comma) {
  const int band = SelectBand(fsb, settings.pci, comma);
  return {PciClock(band, fsb), AgpClock(band, fsb)};
}

double SelectAgpDivider(double fsb, const DividerSettings& settings, bool comma) {
  return AgpClock(SelectBand(fsb, settings.agp, comma), fsb);
}

double Multiplier(double mhz, double fsb) {
  const Extended ratio = numtext::Divide(mhz, fsb);
  return StoreDouble(static_cast<Extended>(numtext::Round(ratio * 10)) / 10);
}

double CpuClock(double mult, double fsb) {
  const Extended product = static_cast<Extended>(mult) * fsb * 10;
  return StoreDouble(static_cast<Extended>(numtext::Round(product)) / 10);
}

}  // namespace calc
