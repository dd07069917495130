// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/power.h"

#include "numtext/error.h"
#include "numtext/extended.h"
#include "numtext/rounding.h"

namespace calc {

using numtext::Extended;

// Multiplies in extended from the first factor on and rounds before dividing by 10: 1.5 V, 200
// MHz, 10 and 0.1144 give 514.8, then 515, then 51.5.
double Dissipation(double voltage, double fsb, double mult, double heatFactor) {
  return numtext::AtExtendedPrecision([&] {
    const Extended p = static_cast<Extended>(voltage) * voltage * fsb * mult * heatFactor;
    return numtext::StoreDouble(static_cast<Extended>(numtext::Round(p)) / 10);
  });
}

}  // namespace calc
