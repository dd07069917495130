// SPDX-License-Identifier: GPL-3.0-or-later
// The inline bodies of SoftExtended (numtext/soft_extended.h), kept apart so
// that the class reads as its interface.
#pragma once
#include <bit>
#include <utility>

namespace numtext {

// Zero must be ruled out by the caller: its 64 leading zeros would make the shift undefined.
// Exponent field 0 has the scale of field 1, hence 1 - shift; the smallest subnormal, significand
// 1, comes out as exponent -62 with the integer bit set.
constexpr SoftExtended::Unpacked SoftExtended::Normalised() const {
  if (Exponent() != 0) return {Exponent(), significand_};
  const int shift = std::countl_zero(significand_);
  return {1 - shift, significand_ << shift};
}

// Moves the leading bit to the top, moves it down again if the result is subnormal, rounds on the
// low word and packs. The arithmetic hands over its unrounded 128-bit result, so that each
// operation rounds just once.
constexpr SoftExtended SoftExtended::RoundPack(bool negative, int exponent, std::uint64_t high, std::uint64_t low) {
  wide::Pair x{high, low};
  if (wide::IsZero(x)) return Zero(negative);
  const int shift = wide::LeadingZeros(x);
  x = wide::ShiftLeft(x, shift);
  exponent -= shift;
  if (exponent < 1) {
    // Below the normal range the x87 rounds at the subnormals' fixed last place.
    x = wide::ShiftRightSticky(x, 1 - exponent);
    // Field 0 marks a subnormal; the shift above has already brought the bits to the scale of
    // exponent 1, which the two fields share.
    exponent = 0;
  }
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
  // The low word is the part below the last place: more than half rounds up, exactly half only
  // when the last bit is odd.
  if (x.low > kHalf || (x.low == kHalf && (x.high & 1) != 0)) {
    ++x.high;
    // A significand of all ones wraps to 0 when rounded up; the true value is 2^64, so the top bit
    // is set and the exponent goes up by one.
    if (x.high == 0) {
      x.high = kIntegerBit;
      ++exponent;
    }
  }
  // A subnormal rounded up into the integer bit is the smallest normal.
  if (exponent == 0 && (x.high & kIntegerBit) != 0) exponent = 1;
  // Checked after rounding, since the carry can itself push the largest exponent over the limit.
  if (exponent >= kMaxExponent) return Infinity(negative);
  return FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent), x.high);
}

// At least one operand must be a NaN, because the first return takes b to be one as soon as a is
// not.
constexpr SoftExtended SoftExtended::PropagateNaN(SoftExtended a, SoftExtended b) {
  // As the x87 does: a quiet NaN before a signalling one, else the larger
  // significand, of equal ones the positive, and the result always quiet.
  if (!a.IsNaN()) return Quiet(b);
  if (!b.IsNaN()) return Quiet(a);
  const bool aQuiet = (a.significand_ & (kIntegerBit >> 1)) != 0;
  const bool bQuiet = (b.significand_ & (kIntegerBit >> 1)) != 0;
  if (aQuiet != bQuiet) return aQuiet ? a : b;
  if (a.significand_ != b.significand_) return Quiet(a.significand_ > b.significand_ ? a : b);
  return Quiet(a.Negative() ? b : a);
}

constexpr SoftExtended SoftExtended::FromDouble(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const bool negative = (bits >> 63) != 0;
  const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint16_t sign = negative ? 0x8000 : 0;
  if (exponent == 0x7FF) {
    if (fraction == 0) return Infinity(negative);
    // Loading a signalling NaN quiets it.
    return FromBits(sign | kMaxExponent, kIntegerBit | (kIntegerBit >> 1) | (fraction << 11));
  }
  // A subnormal double is fraction * 2^-1074; kBias + 63 cancels the offset RoundPack takes off. A
  // zero fraction comes back as zero with its sign.
  if (exponent == 0) return RoundPack(negative, kBias + 63 - 1074, fraction, 0);
  // The 52 fraction bits move up by 11 to lie just below the explicit integer bit, and the
  // exponent changes bias: 1.0 goes from 1023 to 16383. Nothing is lost, so no rounding is needed.
  return FromBits(static_cast<std::uint16_t>(sign | (exponent - 1023 + kBias)), kIntegerBit | (fraction << 11));
}

constexpr double SoftExtended::ToDouble() const {
  const std::uint64_t sign = Negative() ? std::uint64_t{1} << 63 : 0;
  constexpr std::uint64_t kInfinity = std::uint64_t{0x7FF} << 52;
  // Storing a signalling NaN quiets it.
  constexpr std::uint64_t kQuiet = std::uint64_t{1} << 51;
  // The payload's lowest 11 bits have no room in a double and are dropped.
  if (IsNaN()) return std::bit_cast<double>(sign | kInfinity | kQuiet | ((significand_ & ~kIntegerBit) >> 11));
  if (IsInfinite()) return std::bit_cast<double>(sign | kInfinity);
  if (IsZero()) return std::bit_cast<double>(sign);
  const Unpacked u = Normalised();
  int power = u.exponent - kBias;
  // Shift the significand to the double's last place: 11 bits for a normal
  // double, more below 2^-1022, where that place is 2^-1074.
  const int shift = power >= -1022 ? 11 : 11 + (-1022 - power);
  // Such a value is below 2^-1075, half the smallest subnormal double, and rounds to zero.
  if (shift > 64) return std::bit_cast<double>(sign);
  // Shifting a 64-bit value by 64 is undefined, so that case is spelled out: everything is lost
  // and the half is the top bit.
  const std::uint64_t kept = shift == 64 ? 0 : u.significand >> shift;
  const std::uint64_t lost = shift == 64 ? u.significand : u.significand & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  std::uint64_t units = kept + (lost > half || (lost == half && (kept & 1) != 0) ? 1 : 0);
  if (power < -1022) {
    // Subnormal: the units are the bits, and a carry into bit 52 is the
    // smallest normal double.
    return std::bit_cast<double>(sign | units);
  }
  // All 53 bits were ones and rounded up: 2^53 is halved and the power raised to match.
  if (units == (std::uint64_t{1} << 53)) {
    units >>= 1;
    ++power;
  }
  // Tested after the carry, so a value just above the largest double still rounds down to it, and
  // only from half a step above does it become infinite. StoreDouble relies on this to detect
  // overflow.
  if (power > 1023) return std::bit_cast<double>(sign | kInfinity);
  const auto biased = static_cast<std::uint64_t>(power + 1023);
  return std::bit_cast<double>(sign | (biased << 52) | (units & ((std::uint64_t{1} << 52) - 1)));
}

constexpr SoftExtended SoftExtended::Add(SoftExtended a, SoftExtended b, bool subtract) {
  if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
  // Done after the NaN check so that a NaN keeps its sign; from here on a subtraction is an
  // addition.
  if (subtract) b = -b;
  if (a.IsInfinite()) return b.IsInfinite() && a.Negative() != b.Negative() ? Indefinite() : a;
  if (b.IsInfinite()) return b;
  if (a.IsZero() && b.IsZero()) return Zero(a.Negative() && b.Negative());
  if (a.IsZero()) return b;
  if (b.IsZero()) return a;
  Unpacked big = a.Normalised(), small = b.Normalised();
  bool negative = a.Negative();
  // With the larger magnitude first, the subtraction below cannot go negative, and the result
  // takes that operand's sign.
  if (big.exponent < small.exponent || (big.exponent == small.exponent && big.significand < small.significand)) {
    std::swap(big, small);
    negative = b.Negative();
  }
  const wide::Pair large{big.significand, 0};
  const wide::Pair aligned = wide::ShiftRightSticky({small.significand, 0}, big.exponent - small.exponent);
  if (a.Negative() == b.Negative()) {
    bool carry = false;
    wide::Pair sum = wide::Add(large, aligned, carry);
    int exponent = big.exponent;
    // The carry is bit 128 of the sum: 1.5 + 1.5 adds 0xC0... twice, leaving 0x80... and a carry.
    // Shifted and with the top bit put back it is 0xC0... one exponent higher, which is 3.
    if (carry) {
      sum = wide::ShiftRightSticky(sum, 1);
      sum.high |= kIntegerBit;
      ++exponent;
    }
    return RoundPack(negative, exponent, sum.high, sum.low);
  }
  const wide::Pair difference = wide::Subtract(large, aligned);
  // An exact cancellation is +0 when rounding to nearest.
  if (wide::IsZero(difference)) return Zero(false);
  // Leading bits may have cancelled; RoundPack shifts them out and lowers the exponent.
  return RoundPack(negative, big.exponent, difference.high, difference.low);
}

constexpr SoftExtended SoftExtended::Multiply(SoftExtended a, SoftExtended b) {
  if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
  const bool negative = a.Negative() != b.Negative();
  if (a.IsInfinite() || b.IsInfinite()) return a.IsZero() || b.IsZero() ? Indefinite() : Infinity(negative);
  if (a.IsZero() || b.IsZero()) return Zero(negative);
  const Unpacked x = a.Normalised(), y = b.Normalised();
  const wide::Pair product = wide::Multiply(x.significand, y.significand);
  // Taking the high word as the integer part divides the product by 2^64, one more than the 63
  // places of a significand, hence the + 1. For 1 * 1 the high word is 2^62, and RoundPack's shift
  // by one brings the exponent back to kBias.
  return RoundPack(negative, x.exponent + y.exponent - kBias + 1, product.high, product.low);
}

constexpr SoftExtended SoftExtended::DivideBy(SoftExtended a, SoftExtended b) {
  if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
  const bool negative = a.Negative() != b.Negative();
  if (a.IsInfinite()) return b.IsInfinite() ? Indefinite() : Infinity(negative);
  if (b.IsInfinite()) return Zero(negative);
  // Here x / 0 quietly gives an infinity; the Divide function tests for a zero divisor itself
  // before it gets this far.
  if (b.IsZero()) return a.IsZero() ? Indefinite() : Infinity(negative);
  if (a.IsZero()) return Zero(negative);
  const Unpacked x = a.Normalised(), y = b.Normalised();
  // The dividend's significand over the divisor's, as a 64-bit quotient with
  // its top bit set, then 64 bits more for the rounding.
  const bool atLeast = x.significand >= y.significand;
  // The high word must be below the divisor for the quotient to fit in 64 bits. Where it is not,
  // the dividend is halved, and the exponent below is one higher than in the other case.
  const wide::Division first = atLeast ? wide::Divide(x.significand >> 1, x.significand << 63, y.significand)
                                       : wide::Divide(x.significand, 0, y.significand);
  const wide::Division second = wide::Divide(first.remainder, 0, y.significand);
  // A remainder still left sets the lowest bit, so that a quotient just above a half is not taken
  // for a tie.
  const std::uint64_t rest = second.quotient | (second.remainder != 0 ? 1 : 0);
  const int exponent = x.exponent - y.exponent + kBias - (atLeast ? 0 : 1);
  return RoundPack(negative, exponent, first.quotient, rest);
}

constexpr SoftExtended::Order SoftExtended::Compare(SoftExtended a, SoftExtended b) {
  // Unordered matches none of the operators' tests, so every comparison with a NaN is false.
  if (a.IsNaN() || b.IsNaN()) return Order::Unordered;
  // Must precede the sign test, which would put -0 below +0.
  if (a.IsZero() && b.IsZero()) return Order::Equal;
  if (a.Negative() != b.Negative()) return a.Negative() ? Order::Less : Order::Greater;
  // Same sign: the encodings order as the magnitudes do.
  const auto key = [](SoftExtended x) { return std::pair{x.Exponent(), x.significand_}; };
  if (key(a) == key(b)) return Order::Equal;
  const bool smaller = key(a) < key(b);
  // Among negatives the larger magnitude is the lesser value: for -2 and -1 smaller is false, a is
  // negative, and the result is Less.
  return smaller != a.Negative() ? Order::Less : Order::Greater;
}

constexpr SoftExtended SoftExtended::RoundToIntegral() const {
  if (IsNaN()) return Quiet(*this);
  if (!IsFinite() || IsZero()) return *this;
  const Unpacked u = Normalised();
  const int power = u.exponent - kBias;
  // The last significand bit is then worth at least 1, so the value is whole already.
  if (power >= 63) return *this;
  // Below one half in magnitude; the sign stays on the zero.
  if (power < -1) return Zero(Negative());
  // The bits below the units' place, 1 to 64 of them.
  const int fractionBits = 63 - power;
  const std::uint64_t whole = fractionBits == 64 ? 0 : u.significand >> fractionBits;
  const std::uint64_t fraction =
      fractionBits == 64 ? u.significand : u.significand & ((std::uint64_t{1} << fractionBits) - 1);
  const std::uint64_t half = std::uint64_t{1} << (fractionBits - 1);
  // 2.5 has whole 2 and a fraction of exactly half, so it stays 2, while 3.5 goes to 4. At power
  // -1 whole is 0, so 0.5 gives 0 and 0.75 gives 1.
  const std::uint64_t rounded = whole + (fraction > half || (fraction == half && (whole & 1) != 0) ? 1 : 0);
  if (rounded == 0) return Zero(Negative());
  // With kBias + 63 the significand counts as a plain integer.
  return RoundPack(Negative(), kBias + 63, rounded, 0);
}

constexpr std::int64_t SoftExtended::RoundToInt64() const {
  constexpr std::int64_t kIndefinite = std::numeric_limits<std::int64_t>::min();
  if (!IsFinite()) return kIndefinite;
  const SoftExtended r = RoundToIntegral();
  if (r.IsZero()) return 0;
  const Unpacked u = r.Normalised();
  const int power = u.exponent - kBias;
  // Also keeps the shift count below from going negative.
  if (power > 63) return kIndefinite;
  const std::uint64_t magnitude = u.significand >> (63 - power);
  // 2^63 fits only as a negative number, where it is INT64_MIN itself, so that result alone does
  // not tell a failure from a valid value.
  if (magnitude > kIntegerBit || (magnitude == kIntegerBit && !Negative())) return kIndefinite;
  // Negated as unsigned because the magnitude 2^63 has no signed counterpart.
  return Negative() ? static_cast<std::int64_t>(std::uint64_t{0} - magnitude) : static_cast<std::int64_t>(magnitude);
}

}  // namespace numtext
