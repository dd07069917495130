// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An 80-bit extended value as its bits, the currency of the comparisons
// between the x87 and SoftExtended: both keep the x87's layout.
#include <cfloat>
#include <cstdint>
#include <cstring>

#include "numtext/soft_extended.h"

#if (defined(__i386__) || defined(__x86_64__)) && LDBL_MANT_DIG == 64
#define DIFFERENTIAL_HAS_X87 1
#endif

namespace differential {

struct Bits {
  std::uint16_t signExponent = 0;
  std::uint64_t significand = 0;
  friend bool operator==(const Bits&, const Bits&) = default;
};

inline numtext::SoftExtended Soft(Bits b) { return numtext::SoftExtended::FromBits(b.signExponent, b.significand); }
inline Bits BitsOf(numtext::SoftExtended x) { return {x.SignExponent(), x.Significand()}; }

#ifdef DIFFERENTIAL_HAS_X87
inline constexpr bool kHasX87 = true;
// The x87 keeps the significand in the first 8 bytes, sign and exponent in
// the next 2; the rest of a long double's storage is padding.
inline long double Hardware(Bits b) {
  long double x = 0;
  std::memcpy(&x, &b.significand, 8);
  std::memcpy(reinterpret_cast<char*>(&x) + 8, &b.signExponent, 2);
  return x;
}
inline Bits BitsOf(long double x) {
  Bits b;
  std::memcpy(&b.significand, &x, 8);
  std::memcpy(&b.signExponent, reinterpret_cast<const char*>(&x) + 8, 2);
  return b;
}
#else
inline constexpr bool kHasX87 = false;
#endif

}  // namespace differential
