// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <concepts>
#include <cstdint>
#include <limits>

#include "numtext/wide.h"

namespace numtext {

// The x87 extended format done in integers, for targets whose long double is
// another format: a 64-bit significand with its integer bit, a 15-bit
// exponent biased by 16383, and every operation rounded once to nearest, ties
// to even, with the x87's underflow to subnormals and overflow to infinity.
// It keeps the x87's bit layout, so that a value compares bit for bit with
// the hardware's. constexpr throughout: tables of it are compile-time data.
class SoftExtended {
 public:
  static constexpr int kBias = 16383;
  static constexpr int kMaxExponent = 0x7FFF;
  static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

  constexpr SoftExtended() = default;
  constexpr SoftExtended(double value) : SoftExtended(FromDouble(value)) {}
  template <std::integral Integer>
  constexpr SoftExtended(Integer value) : SoftExtended(FromInteger(value)) {}

  // The value with these x87 bits: sign and exponent, then the significand.
  static constexpr SoftExtended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
    SoftExtended x;
    x.signExponent_ = signExponent;
    x.significand_ = significand;
    return x;
  }
  constexpr std::uint16_t SignExponent() const { return signExponent_; }
  constexpr std::uint64_t Significand() const { return significand_; }

  // (significand + rest / 2^64) * 2^power rounded to nearest even: the one
  // rounding of every result. The significand need not be normalised.
  static constexpr SoftExtended Rounded(bool negative, int power, std::uint64_t significand, std::uint64_t rest) {
    return RoundPack(negative, power + kBias + 63, significand, rest);
  }

  explicit constexpr operator double() const { return ToDouble(); }

  constexpr bool IsNaN() const { return Exponent() == kMaxExponent && (significand_ << 1) != 0; }
  constexpr bool IsInfinite() const { return Exponent() == kMaxExponent && (significand_ << 1) == 0; }
  constexpr bool IsFinite() const { return Exponent() != kMaxExponent; }
  constexpr bool IsZero() const { return Exponent() == 0 && significand_ == 0; }
  constexpr bool Negative() const { return (signExponent_ & 0x8000) != 0; }

  constexpr SoftExtended Abs() const { return FromBits(signExponent_ & 0x7FFF, significand_); }
  constexpr SoftExtended operator-() const { return FromBits(signExponent_ ^ 0x8000, significand_); }

  // rint: the nearest integral value, ties to even, still extended.
  constexpr SoftExtended RoundToIntegral() const;
  // llrint: the nearest integer; outside the 64-bit range, or of an
  // infinity or NaN, the x87's integer indefinite (INT64_MIN).
  constexpr std::int64_t RoundToInt64() const;

  friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) { return Add(a, b, false); }
  friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) { return Add(a, b, true); }
  friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) { return Multiply(a, b); }
  friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) { return DivideBy(a, b); }
  constexpr SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
  constexpr SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

  friend constexpr bool operator==(SoftExtended a, SoftExtended b) { return Compare(a, b) == Order::Equal; }
  friend constexpr bool operator<(SoftExtended a, SoftExtended b) { return Compare(a, b) == Order::Less; }
  friend constexpr bool operator>(SoftExtended a, SoftExtended b) { return Compare(a, b) == Order::Greater; }
  friend constexpr bool operator<=(SoftExtended a, SoftExtended b) {
    const Order order = Compare(a, b);
    return order == Order::Less || order == Order::Equal;
  }
  friend constexpr bool operator>=(SoftExtended a, SoftExtended b) {
    const Order order = Compare(a, b);
    return order == Order::Greater || order == Order::Equal;
  }

 private:
  enum class Order { Less, Equal, Greater, Unordered };
  // The x87's default NaN, the result of every invalid operation.
  static constexpr std::uint16_t kIndefiniteSignExponent = 0xFFFF;
  static constexpr std::uint64_t kIndefiniteSignificand = 0xC000000000000000;

  constexpr int Exponent() const { return signExponent_ & 0x7FFF; }
  static constexpr SoftExtended Indefinite() { return FromBits(kIndefiniteSignExponent, kIndefiniteSignificand); }
  static constexpr SoftExtended Infinity(bool negative) {
    return FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | kMaxExponent), kIntegerBit);
  }
  static constexpr SoftExtended Zero(bool negative) { return FromBits(negative ? 0x8000 : 0, 0); }
  static constexpr SoftExtended Quiet(SoftExtended nan) { return FromBits(nan.signExponent_, nan.significand_ | (kIntegerBit >> 1)); }
  static constexpr SoftExtended PropagateNaN(SoftExtended a, SoftExtended b);

  // The exponent and significand of a finite value with the integer bit at
  // the top, subnormals moved up to it (their exponent then below 1).
  struct Unpacked {
    int exponent;
    std::uint64_t significand;
  };
  constexpr Unpacked Normalised() const;

  // Value (high + low / 2^64) * 2^(exponent - kBias - 63), any exponent.
  static constexpr SoftExtended RoundPack(bool negative, int exponent, std::uint64_t high, std::uint64_t low);

  static constexpr SoftExtended FromDouble(double value);
  template <std::integral Integer>
  static constexpr SoftExtended FromInteger(Integer value) {
    const bool negative = value < 0;
    // Through unsigned: the magnitude of the most negative value is no
    // signed value.
    const auto magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                    : static_cast<std::uint64_t>(value);
    if (magnitude == 0) return Zero(false);
    return RoundPack(negative, kBias + 63, magnitude, 0);
  }
  constexpr double ToDouble() const;

  static constexpr SoftExtended Add(SoftExtended a, SoftExtended b, bool subtract);
  static constexpr SoftExtended Multiply(SoftExtended a, SoftExtended b);
  static constexpr SoftExtended DivideBy(SoftExtended a, SoftExtended b);
  static constexpr Order Compare(SoftExtended a, SoftExtended b);

  std::uint64_t significand_ = 0;
  std::uint16_t signExponent_ = 0;
};

}  // namespace numtext

// What std::numeric_limits<long double> says on the x87.
template <>
class std::numeric_limits<numtext::SoftExtended> {
  using T = numtext::SoftExtended;

 public:
  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool is_integer = false;
  static constexpr bool is_exact = false;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr bool is_iec559 = true;
  static constexpr std::float_round_style round_style = std::round_to_nearest;
  static constexpr int radix = 2;
  static constexpr int digits = 64;
  static constexpr int min_exponent = -16381;
  static constexpr int max_exponent = 16384;
  static constexpr T min() { return T::FromBits(0x0001, T::kIntegerBit); }
  static constexpr T max() { return T::FromBits(0x7FFE, ~std::uint64_t{0}); }
  static constexpr T lowest() { return -max(); }
  static constexpr T epsilon() { return T::FromBits(0x3FFF - 63, T::kIntegerBit); }
  static constexpr T denorm_min() { return T::FromBits(0, 1); }
  static constexpr T infinity() { return T::FromBits(0x7FFF, T::kIntegerBit); }
  static constexpr T quiet_NaN() { return T::FromBits(0x7FFF, 0xC000000000000000); }
};

#include "numtext/soft_extended_impl.h"
