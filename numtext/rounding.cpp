// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/rounding.h"

#include <cmath>

#include "numtext/error.h"

namespace numtext {

std::int64_t Round(Extended x) {
  if (!std::isfinite(x)) throw InvalidOperation();
  // rint rounds exactly like nearbyint in the default rounding mode, which
  // nothing here changes; it only also raises the inexact flag, which nothing
  // reads, and compiles to one instruction instead of a library call that
  // saves and restores the floating-point environment.
  const Extended rounded = std::rint(x);
  constexpr Extended kLimit = 0x1p63L;
  if (rounded < -kLimit || rounded >= kLimit) throw InvalidOperation();
  return static_cast<std::int64_t>(rounded);
}

double RoundTo(Extended x, int scale) {
  return StoreDouble(static_cast<Extended>(Round(x * scale)) / scale);
}

}  // namespace numtext
