// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/rounding.h"

#include "numtext/error.h"

namespace numtext {

namespace {

// The nearest integer, ties to even, still in extended.
Extended Nearest(Extended x) {
  if (!IsFinite(x)) throw InvalidOperation();
  const Extended rounded = RoundToIntegral(x);
  constexpr Extended kLimit = TimesPowerOfTwo(1, 63);
  if (rounded < -kLimit || rounded >= kLimit) throw InvalidOperation();
  // A 64-bit integer has no negative zero.
  return rounded == 0 ? 0 : rounded;
}

}  // namespace

// llrint, not a cast: the value is whole already, and a cast switches the
// rounding mode back and forth, which stalls the floating-point unit.
std::int64_t Round(Extended x) {
  return AtExtendedPrecision([&] { return RoundToInt64(Nearest(x)); });
}

double RoundTo(Extended x, int scale) {
  return AtExtendedPrecision([&] { return StoreDouble(Nearest(x * scale) / scale); });
}

}  // namespace numtext
