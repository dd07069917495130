// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/rounding.h"

#include <cmath>

#include "numtext/error.h"

namespace numtext {

namespace {

// The nearest integer, ties to even, still in extended.
Extended Nearest(Extended x) {
  if (!std::isfinite(x)) throw InvalidOperation();
  // rint rounds exactly like nearbyint in the default rounding mode, which
  // nothing here changes; it only also raises the inexact flag, which nothing
  // reads, and compiles to one instruction instead of a library call that
  // saves and restores the floating-point environment.
  const Extended rounded = std::rint(x);
  constexpr Extended kLimit = 0x1p63L;
  if (rounded < -kLimit || rounded >= kLimit) throw InvalidOperation();
  // A 64-bit integer has no negative zero.
  return rounded == 0 ? 0 : rounded;
}

}  // namespace

// llrint, not a cast: the value is whole already, and a cast switches the
// rounding mode back and forth, which stalls the floating-point unit.
std::int64_t Round(Extended x) {
  return AtExtendedPrecision([&] { return std::llrint(Nearest(x)); });
}

double RoundTo(Extended x, int scale) {
  return AtExtendedPrecision([&] { return StoreDouble(Nearest(x * scale) / scale); });
}

}  // namespace numtext
