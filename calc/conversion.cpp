// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/conversion.h"

#include "numtext/error.h"
#include "numtext/extended.h"
#include "numtext/rounding.h"

namespace calc {

using numtext::Extended;

namespace {
// Extended on purpose: the double nearest 1.7 moves some results across a tie.
// 1.7 as the x87 reads it.
constexpr Extended kCubicMetresPerHourPerCfm = numtext::TimesPowerOfTwo(0xd99999999999999a, -63);
#ifndef QUIRVANTOR_SOFT_EXTENDED
// Checks the hand-written significand and exponent against the literal at compile time, unless
// QUIRVANTOR_SOFT_EXTENDED is defined.
static_assert(kCubicMetresPerHourPerCfm == 1.7L);
#endif
}  // namespace

std::optional<double> RatingOfClock(double mhz) {
  // Written as a negation so that NaN is refused too. 1333 itself passes and gives 1500.
  if (!(mhz >= 1333)) return std::nullopt;
  // The cast comes first, so the whole expression is extended: 1533 MHz gives 200 * 1.5 + 1500 =
  // 1800.
  return numtext::AtExtendedPrecision(
      [&] { return static_cast<double>(numtext::Round((static_cast<Extended>(mhz) - 1333) * 1.5 + 1500)); });
}

std::optional<double> ClockOfRating(double rating) {
  // NaN is refused here as well; a rating of 1800 leads back to 300 / 1.5 + 1333 = 1533.
  if (!(rating >= 1500)) return std::nullopt;
  return numtext::AtExtendedPrecision(
      [&] { return static_cast<double>(numtext::Round((static_cast<Extended>(rating) - 1500) / 1.5 + 1333)); });
}

// 100 CFM gives 170 m³/h.
double CubicMetresPerHour(double cfm) {
  return numtext::AtExtendedPrecision(
      [&] { return numtext::RoundTo(static_cast<Extended>(cfm) * kCubicMetresPerHourPerCfm, 100); });
}

double CubicFeetPerMinute(double cubicMetresPerHour) {
  return numtext::AtExtendedPrecision(
      [&] { return numtext::RoundTo(static_cast<Extended>(cubicMetresPerHour) / kCubicMetresPerHourPerCfm, 100); });
}

}  // namespace calc
