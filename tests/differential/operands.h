// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Operands where rounding decides: significands of few bits or long runs of
// ones, exponents close enough that one lands at the other's rounding bit,
// the ends of the exponent range, and the places where a conversion rounds.
#include <cstdint>

#include "bits.h"
#include "random.h"

namespace differential {

inline constexpr int kBias = 16383;

std::uint64_t PatternedSignificand(Random& random);
// A finite value, zero, subnormal, normal at any exponent or near the ends
// of the range, or now and then an infinity or a NaN.
Bits AnyExtended(Random& random);
// A normal value with its exponent field between low and high.
Bits NormalBetween(Random& random, int low, int high);
// b near a's exponent (where sums tie and differences cancel), a itself or
// its negative, or anywhere.
Bits PartnerOf(Random& random, Bits a);
// Around a rounding place: the bits below position `place` (1 to 64) of the
// significand are a half, next to one, nothing, or random.
std::uint64_t AtRoundingPlace(Random& random, std::uint64_t significand, int place);
// The bits of a double: normal, subnormal, zero, infinite or NaN.
std::uint64_t AnyDouble(Random& random);
// A 64-bit integer of any length, or one of the limits.
std::uint64_t AnyInteger(Random& random);

}  // namespace differential
