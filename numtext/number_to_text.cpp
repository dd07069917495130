// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/number_to_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "numtext/extended.h"

namespace numtext {

namespace {

constexpr int kPrecision = 15;

// 4e-16 as the x87 reads it.
constexpr Extended kShortDecimalSlack = TimesPowerOfTwo(0xe69594bec44de15b, -115);
#ifndef QUIRVANTOR_SOFT_EXTENDED
static_assert(kShortDecimalSlack == 4e-16L);
#endif

// The significant digits of a number, without trailing zeros, and the
// power of ten of the first.
struct Digits {
  char digits[kPrecision + 1];
  int count = 0;
  int exponent = 0;
};

void DropTrailingZeros(Digits& d) {
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
}

// Most numbers the program shows have at most four decimals. For such a
// number below 10^11, n = magnitude × 10^4 rounded, over 10^4, is the
// rounding to 15 digits whenever the magnitude lies within 0.4 of a 15-digit
// step of it (the check below, with room for the product's own rounding): no
// other 15-digit decimal is as near. The double nearest to n / 10^4 always
// lies far closer than that. An n of 0 never passes the check.
bool ShortDecimal(double magnitude, Digits& d) {
  if (magnitude >= 1e11) return false;
  const Extended scaled = static_cast<Extended>(magnitude) * 10000;
  const Extended n = RoundToIntegral(scaled);
  if (Abs(scaled - n) >= n * kShortDecimalSlack) return false;
  // llrint, not a cast: see Round.
  d.count = static_cast<int>(std::to_chars(d.digits, d.digits + sizeof d.digits, RoundToInt64(n)).ptr - d.digits);
  d.exponent = d.count - 5;
  DropTrailingZeros(d);
  return true;
}

// Rounded to 15 significant digits, ties to even, from the exact value.
Digits Significant(double magnitude) {
  Digits d;
  if (ShortDecimal(magnitude, d)) return d;
  // "d.ddddddddddddddde+ddd"
  char text[32];
  const char* end =
      std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, kPrecision - 1).ptr;
  d.digits[0] = text[0];
  std::copy(text + 2, text + kPrecision + 1, d.digits + 1);
  d.count = kPrecision;
  DropTrailingZeros(d);
  const char* e = text + kPrecision + 1;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), end, d.exponent);
  return d;
}

}  // namespace

std::string NumberToText(double value, bool comma) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";

  const auto [digits, count, exponent] = AtExtendedPrecision([&] { return Significant(std::abs(value)); });
  // Built in place: this runs for every number a sweep writes.
  char text[40];
  char* at = text;
  if (value < 0) *at++ = '-';
  const char mark = comma ? ',' : '.';
  if (exponent < -4 || exponent >= kPrecision) {
    *at++ = digits[0];
    if (count > 1) {
      *at++ = mark;
      at = std::copy(digits + 1, digits + count, at);
    }
    *at++ = 'E';
    if (exponent < 0) *at++ = '-';
    at = std::to_chars(at, text + sizeof text, std::abs(exponent)).ptr;
  } else if (exponent < 0) {
    *at++ = '0';
    *at++ = mark;
    at = std::fill_n(at, -exponent - 1, '0');
    at = std::copy(digits, digits + count, at);
  } else {
    const int integerDigits = exponent + 1;
    if (count <= integerDigits) {
      at = std::copy(digits, digits + count, at);
      at = std::fill_n(at, integerDigits - count, '0');
    } else {
      at = std::copy(digits, digits + integerDigits, at);
      *at++ = mark;
      at = std::copy(digits + integerDigits, digits + count, at);
    }
  }
  return std::string(text, at);
}

std::string WithMark(std::string_view dotted, bool comma) {
  std::string text(dotted);
  if (comma) std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

}  // namespace numtext
