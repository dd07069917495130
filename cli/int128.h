// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <compare>
#include <cstdint>

namespace cli {

// A signed 128-bit integer in two's complement, as two 64-bit halves: the
// exact decimal steps need more than 64 bits, and 32-bit targets have no
// wider integer of the compiler's. Only what the steps use. Sums, differences
// and products wrap modulo 2^128, so callers keep their values well inside.
class Int128 {
 public:
  // Implicit, so that the steps' arithmetic reads as on built-in integers.
  constexpr Int128(std::int64_t value = 0)
      : high_(value < 0 ? -1 : 0), low_(static_cast<std::uint64_t>(value)) {}
  static constexpr Int128 FromHalves(std::int64_t high, std::uint64_t low) { return Int128(high, low); }
  static constexpr Int128 Unsigned(std::uint64_t value) { return Int128(0, value); }

  constexpr std::int64_t high() const { return high_; }
  constexpr std::uint64_t low() const { return low_; }

  friend Int128 operator+(Int128 a, Int128 b);
  friend Int128 operator-(Int128 a, Int128 b);
  friend Int128 operator-(Int128 a) { return Int128() - a; }
  friend Int128 operator*(Int128 a, Int128 b);
  // The signed high halves first, then the unsigned low ones: the values' order.
  friend constexpr bool operator==(const Int128&, const Int128&) = default;
  friend constexpr std::strong_ordering operator<=>(const Int128&, const Int128&) = default;

 private:
  constexpr Int128(std::int64_t high, std::uint64_t low) : high_(high), low_(low) {}

  std::int64_t high_;
  std::uint64_t low_;
};

struct Division {
  Int128 quotient;
  Int128 remainder;
};

// Long division of a dividend of at least 0 by a divisor above 0.
Division Divide(Int128 dividend, Int128 divisor);

}  // namespace cli
