// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <limits>

#ifdef QUIRVANTOR_SOFT_EXTENDED
#include "numtext/soft_extended.h"
#else
#include <cmath>

#include "numtext/x87_precision.h"
#endif

namespace numtext {

// All arithmetic between two stored doubles runs in x87 extended precision:
// on the x87 itself where long double is its format, elsewhere (or when the
// build asks for it) in SoftExtended, which rounds every step the same way.
#ifdef QUIRVANTOR_SOFT_EXTENDED
using Extended = SoftExtended;
#else
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the 80-bit x87 format (64-bit significand)");
#endif

// significand * 2^power, which the format holds exactly: constants given by
// their bits, not by a decimal literal that each long double rounds its own way.
constexpr Extended TimesPowerOfTwo(std::uint64_t significand, int power) {
  Extended value = significand;
  for (; power > 0; --power) value *= 2;
  for (; power < 0; ++power) value /= 2;
  return value;
}

#ifdef QUIRVANTOR_SOFT_EXTENDED
inline bool IsFinite(Extended x) { return x.IsFinite(); }
inline Extended Abs(Extended x) { return x.Abs(); }
// rint and llrint: to nearest, ties to even.
inline Extended RoundToIntegral(Extended x) { return x.RoundToIntegral(); }
inline std::int64_t RoundToInt64(Extended x) { return x.RoundToInt64(); }

// Integers know no precision control.
template <class Body>
auto AtExtendedPrecision(Body body) -> decltype(body()) {
  return body();
}
#else
inline bool IsFinite(Extended x) { return std::isfinite(x); }
inline Extended Abs(Extended x) { return std::fabs(x); }
// rint rounds exactly like nearbyint in the default rounding mode, which
// nothing here changes; it only also raises the inexact flag, which nothing
// reads, and compiles to one instruction instead of a library call that
// saves and restores the floating-point environment.
inline Extended RoundToIntegral(Extended x) { return std::rint(x); }
inline std::int64_t RoundToInt64(Extended x) { return std::llrint(x); }

namespace detail {
// Out of line, so that no arithmetic of the body is moved ahead of the switch.
template <class Body>
[[gnu::noinline]] auto RunBody(Body& body) -> decltype(body()) {
  return body();
}
}  // namespace detail

// The conversions and the formulas each run their arithmetic inside
// AtExtendedPrecision, which puts the control at 64 bits for the call and
// restores it after.
template <class Body>
auto AtExtendedPrecision(Body body) -> decltype(body()) {
  const ExtendedPrecision precision;
  return detail::RunBody(body);
}
#endif

}  // namespace numtext
