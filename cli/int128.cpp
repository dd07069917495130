// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/int128.h"

namespace cli {

namespace {

constexpr std::uint64_t kLow32 = 0xFFFFFFFFu;

// The high half of an unsigned sum or difference, taken back as signed.
std::int64_t Signed(std::uint64_t high) { return static_cast<std::int64_t>(high); }

// The full 128-bit product of two 64-bit halves, from 32-bit pieces, whose
// products fit in 64 bits.
Int128 FullProduct(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a0 = a & kLow32, a1 = a >> 32, b0 = b & kLow32, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  // Three 32-bit parts at most: no carry lost.
  const std::uint64_t middle = (p00 >> 32) + (p01 & kLow32) + (p10 & kLow32);
  const std::uint64_t high = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
  return Int128::FromHalves(Signed(high), (middle << 32) | (p00 & kLow32));
}

}  // namespace

Int128 operator+(Int128 a, Int128 b) {
  const std::uint64_t low = a.low() + b.low();
  const std::uint64_t carry = low < a.low() ? 1 : 0;
  return Int128::FromHalves(
      Signed(static_cast<std::uint64_t>(a.high()) + static_cast<std::uint64_t>(b.high()) + carry), low);
}

Int128 operator-(Int128 a, Int128 b) {
  const std::uint64_t borrow = a.low() < b.low() ? 1 : 0;
  return Int128::FromHalves(
      Signed(static_cast<std::uint64_t>(a.high()) - static_cast<std::uint64_t>(b.high()) - borrow),
      a.low() - b.low());
}

Int128 operator*(Int128 a, Int128 b) {
  // Modulo 2^128 the high halves only meet the other low half, and two's
  // complement multiplies as unsigned.
  const Int128 low = FullProduct(a.low(), b.low());
  const std::uint64_t cross =
      static_cast<std::uint64_t>(a.high()) * b.low() + a.low() * static_cast<std::uint64_t>(b.high());
  return Int128::FromHalves(Signed(static_cast<std::uint64_t>(low.high()) + cross), low.low());
}

Division Divide(Int128 dividend, Int128 divisor) {
  // A bit at a time from the top. The remainder never exceeds the part of
  // the dividend read so far, so it stays a value of at least 0.
  Division result;
  for (int bit = 127; bit >= 0; --bit) {
    const std::uint64_t half = bit >= 64 ? static_cast<std::uint64_t>(dividend.high()) : dividend.low();
    result.remainder = result.remainder * 2 + static_cast<std::int64_t>((half >> (bit % 64)) & 1);
    result.quotient = result.quotient * 2;
    if (result.remainder >= divisor) {
      result.remainder = result.remainder - divisor;
      result.quotient = result.quotient + 1;
    }
  }
  return result;
}

}  // namespace cli
