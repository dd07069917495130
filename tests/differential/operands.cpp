// SPDX-License-Identifier: GPL-3.0-or-later
#include "operands.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace differential {

namespace {

// Draws operands as raw bits, first choosing a kind and then filling in the rest at random.
// Patterned significands go into NormalBetween, on which AnyExtended and PartnerOf build. The
// Random passed in is the only state, so the seed and the order of draws fix the whole sequence,
// and one draw more or less shifts what follows.
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

// Shifting a 64-bit value by 64 is undefined, hence the separate case.
std::uint64_t LowOnes(int count) { return count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1; }

std::uint16_t Sign(Random& random) { return random.OneIn(2) ? 0x8000 : 0; }

Bits Special(Random& random) {
  const std::uint16_t sign = Sign(random);
  switch (random.Below(4)) {
    case 0: return {sign, 0};
    case 1: return {static_cast<std::uint16_t>(sign | 0x7FFF), kTop};
    case 2: return {0xFFFF, 0xC000000000000000};  // the x87's default NaN
    // The shift leaves bit 62, the quiet bit, clear, so this is a signalling NaN; the 1 keeps the
    // fraction from being zero, which would make it an infinity.
    default: return {static_cast<std::uint16_t>(sign | 0x7FFF), kTop | (random.Next() >> 2) | 1};
  }
}

}  // namespace

std::uint64_t PatternedSignificand(Random& random) {
  switch (random.Below(7)) {
    case 0: {
      std::uint64_t s = kTop;
      for (int bits = random.Between(1, 3); bits > 0; --bits) s |= std::uint64_t{1} << random.Below(63);
      return s;
    }
    case 1: return ~LowOnes(random.Between(0, 63));
    case 2: return kTop | LowOnes(random.Between(1, 63));
    case 3: return ~std::uint64_t{0};
    case 4: return kTop;
    case 5: return kTop | (random.Next() >> 1 << random.Below(40));
    default: return kTop | random.Next();
  }
}

Bits NormalBetween(Random& random, int low, int high) {
  const auto exponent = static_cast<std::uint16_t>(random.Between(low, high));
  return {static_cast<std::uint16_t>(Sign(random) | exponent), PatternedSignificand(random)};
}

Bits AnyExtended(Random& random) {
  switch (random.Below(10)) {
    case 0: return Special(random);
    // The top bit is set before the shift, so at least one bit survives it and the result is not
    // zero. The significand is drawn before the shift count, an order C++17 guarantees.
    case 1: return {Sign(random), PatternedSignificand(random) >> random.Between(1, 63)};  // subnormal
    case 2: return NormalBetween(random, 1, 90);
    case 3: return NormalBetween(random, 0x7FFE - 90, 0x7FFE);
    case 4:
    case 5: return NormalBetween(random, kBias - 1100, kBias + 1100);
    default: return NormalBetween(random, kBias - 80, kBias + 80);
  }
}

Bits PartnerOf(Random& random, Bits a) {
  if (random.OneIn(16)) return a;
  if (random.OneIn(16)) return {static_cast<std::uint16_t>(a.signExponent ^ 0x8000), a.significand};
  if (random.OneIn(4)) return AnyExtended(random);
  // The clamp keeps the partner normal even if a is a zero, an infinity or a NaN. A distance of 70
  // exceeds the 64 bits of a significand, so one operand can lie wholly below the other.
  const int exponent = std::clamp((a.signExponent & 0x7FFF) + random.Between(-70, 70), 1, 0x7FFE);
  return NormalBetween(random, exponent, exponent);
}

// With place 4 the low four bits become 1000, 0111, 1001 or 0000, or stay as they are. At place 1
// the half is the lowest bit and adding 1 would carry into the kept bits, so nothing is added. A
// place below 1 would shift by a negative count.
std::uint64_t AtRoundingPlace(Random& random, std::uint64_t significand, int place) {
  const std::uint64_t below = LowOnes(place);
  const std::uint64_t half = std::uint64_t{1} << (place - 1);
  const std::uint64_t kept = significand & ~below;
  switch (random.Below(5)) {
    case 0: return kept | half;
    case 1: return kept | (half - 1);
    case 2: return kept | (half + (place > 1 ? 1 : 0));
    case 3: return kept;
    default: return significand;
  }
}

std::uint64_t AnyDouble(Random& random) {
  const std::uint64_t sign = random.Next() & kTop;
  switch (random.Below(8)) {
    case 0: return sign | (random.Next() >> 12);                      // subnormal or zero
    case 1: return sign | (std::uint64_t{0x7FF} << 52) | (random.OneIn(2) ? 0 : random.Next() >> 12);
    case 2: return sign | (static_cast<std::uint64_t>(random.Between(0, 3)) << 52) | (random.Next() >> 12);
    default: return random.Next();
  }
}

std::uint64_t AnyInteger(Random& random) {
  if (random.OneIn(8)) {
    constexpr std::uint64_t kLimits[] = {0, 1, ~std::uint64_t{0}, kTop, kTop - 1, kTop + 1,
                                         std::numeric_limits<std::uint32_t>::max(), 0x80000000, 0x7FFFFFFF};
    // The bound must equal the number of limits listed.
    return kLimits[random.Below(9)];
  }
  return random.Next() >> random.Below(64);
}

}  // namespace differential
