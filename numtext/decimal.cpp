// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/decimal.h"

#include <algorithm>

namespace numtext {

namespace {

// Far beyond any exponent that can matter, yet safe to add text lengths to.
constexpr long long kExponentCap = 1'000'000'000'000LL;

}  // namespace

// Appends to out.digits and sets out.negative only when a sign is typed, so out must come in
// default-constructed; after false it may hold a partial result.
bool ScanDecimal(std::string_view s, char typed, char mark, Decimal& out) {
  const auto isMark = [&](char c) { return IsMark(c, typed, mark); };
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) out.negative = s[i++] == '-';

  bool anyDigit = false;
  bool seenMark = false;
  long long fractionDigits = 0;
  for (; i < s.size(); ++i) {
    if (IsDigit(s[i])) {
      anyDigit = true;
      // Leading zeros are dropped, yet those after the mark still count as fraction digits: "0.05"
      // keeps "5" with two of them.
      if (!out.digits.empty() || s[i] != '0') out.digits += s[i];
      if (seenMark) ++fractionDigits;
    } else if (isMark(s[i]) && !seenMark) {
      seenMark = true;
    } else {
      break;
    }
  }
  if (!anyDigit) return false;

  long long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i >= s.size() || !IsDigit(s[i])) return false;
    for (; i < s.size() && IsDigit(s[i]); ++i) {
      // Capping at each step keeps a very long run of exponent digits from overflowing.
      exponent = std::min(exponent * 10 + (s[i] - '0'), kExponentCap);
    }
    if (negative) exponent = -exponent;
  }
  while (i < s.size() && s[i] == ' ') ++i;
  if (i != s.size()) return false;

  // A zero has stored no digits, so nothing is found here and digits stays empty.
  const auto significant = out.digits.find_last_not_of('0');
  const auto trailingZeros = static_cast<long long>(
      significant == std::string::npos ? 0 : out.digits.size() - 1 - significant);
  out.digits.resize(out.digits.size() - static_cast<std::size_t>(trailingZeros));
  // "12.50" was collected as "1250" with two fraction digits; one trailing zero goes, which leaves
  // "125" and 0 - 2 + 1 = -1.
  out.exponent = exponent - fractionDigits + trailingZeros;
  return true;
}

}  // namespace numtext
