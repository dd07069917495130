// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <bit>
#include <cstdint>

// 128-bit unsigned steps out of 64-bit halves, constexpr and the same on
// every target: a significand with the bits below it, their products and
// quotients.
namespace numtext::wide {

struct Pair {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
};

constexpr bool IsZero(Pair x) { return x.high == 0 && x.low == 0; }

constexpr Pair Multiply(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a1 = a >> 32, a0 = a & 0xFFFFFFFF;
  const std::uint64_t b1 = b >> 32, b0 = b & 0xFFFFFFFF;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFF) + (p10 & 0xFFFFFFFF);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xFFFFFFFF)};
}

constexpr Pair Add(Pair a, Pair b, bool& carry) {
  const std::uint64_t low = a.low + b.low;
  const std::uint64_t lowCarry = low < a.low;
  const std::uint64_t high = a.high + b.high + lowCarry;
  carry = high < a.high || (lowCarry && high == a.high);
  return {high, low};
}

constexpr Pair Subtract(Pair a, Pair b) {
  return {a.high - b.high - (a.low < b.low), a.low - b.low};
}

constexpr Pair ShiftLeft(Pair x, int count) {
  if (count == 0) return x;
  if (count >= 64) return {x.low << (count - 64), 0};
  return {(x.high << count) | (x.low >> (64 - count)), x.low << count};
}

// Right by count bits, whatever falls off kept as a 1 in the lowest bit: for
// rounding, only whether anything lies below matters.
constexpr Pair ShiftRightSticky(Pair x, int count) {
  if (count == 0) return x;
  if (count >= 128) return {0, IsZero(x) ? 0u : 1u};
  Pair shifted;
  std::uint64_t lost = 0;
  if (count >= 64) {
    shifted = {0, count == 64 ? x.high : x.high >> (count - 64)};
    lost = x.low | (count == 64 ? 0 : x.high << (128 - count));
  } else {
    shifted = {x.high >> count, (x.low >> count) | (x.high << (64 - count))};
    lost = x.low << (64 - count);
  }
  shifted.low |= lost != 0;
  return shifted;
}

constexpr int LeadingZeros(Pair x) {
  return x.high != 0 ? std::countl_zero(x.high) : 64 + std::countl_zero(x.low);
}

struct Division {
  std::uint64_t quotient = 0;
  std::uint64_t remainder = 0;
};

// (high * 2^64 + low) / divisor for a divisor with its top bit set and high
// below it, so that the quotient fits 64 bits: two steps of 32-bit digits
// (Knuth's algorithm D on a normalised divisor).
constexpr Division Divide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
  constexpr std::uint64_t kDigit = std::uint64_t{1} << 32;
  const std::uint64_t d1 = divisor >> 32, d0 = divisor & 0xFFFFFFFF;
  const auto digit = [&](std::uint64_t top, std::uint64_t next) {
    // top * 2^32 + next, with top below divisor: one 32-bit quotient digit.
    std::uint64_t q = top / d1;
    std::uint64_t r = top - q * d1;
    while (q >= kDigit || q * d0 > ((r << 32) | next)) {
      --q;
      r += d1;
      if (r >= kDigit) break;
    }
    return Division{q, ((top << 32) | next) - q * divisor};
  };
  const Division first = digit(high, low >> 32);
  const Division second = digit(first.remainder, low & 0xFFFFFFFF);
  return {(first.quotient << 32) | second.quotient, second.remainder};
}

}  // namespace numtext::wide
