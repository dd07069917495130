// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/steps.h"

#include <algorithm>
#include <vector>

namespace cli {

namespace {

// Parses a FROM:TO:STEP range of decimals and gives its values as text, free of binary rounding.
// Parse splits the range, reads each part as whole digits with a count of decimals, and brings all
// three to the largest count, so that the rest is integer arithmetic. The resulting from_, step_
// and scale_ let at compute a step directly from its index, in any order; it does not check the
// index against count_.
struct Fixed {
  Int128 digits;
  int scale = 0;
};

constexpr int kMaxDigits = 30;  // far inside what Int128 holds, sums and products included

// Takes either mark, so "-1,50" gives digits -150 and scale 2; "5." and ".5" pass too. Leading
// zeros count towards the digit limit.
std::optional<Fixed> ParseFixed(std::string_view text) {
  Fixed value;
  bool negative = false;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  bool mark = false;
  int digits = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      if (++digits > kMaxDigits) return std::nullopt;
      value.digits = value.digits * 10 + (c - '0');
      if (mark) ++value.scale;
    } else if ((c == '.' || c == ',') && !mark) {
      mark = true;
    } else {
      return std::nullopt;
    }
  }
  // Refuses the empty text, a lone sign and a lone mark.
  if (digits == 0) return std::nullopt;
  if (negative) value.digits = -value.digits;
  return value;
}

// None when the value would need more than kMaxDigits digits at that scale.
std::optional<Int128> Scaled(Fixed value, int scale) {
  // The limit is 10^30. It is tested after every factor of ten, so the product cannot run far past
  // it before the loop stops.
  Int128 limit = 1;
  for (int i = 0; i < kMaxDigits; ++i) limit = limit * 10;
  for (int i = value.scale; i < scale; ++i) {
    value.digits = value.digits * 10;
    if (value.digits >= limit || value.digits <= -limit) return std::nullopt;
  }
  return value.digits;
}

std::string Quoted(std::string_view text) {
  std::string quoted(1, '\'');
  quoted.append(text);
  quoted += '\'';
  return quoted;
}

}  // namespace

// Empty parts are kept: "1::2" gives three, and an empty text gives one. The parts are views into
// text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::optional<DecimalSteps> DecimalSteps::Parse(std::string_view range, std::string* why) {
  const auto fail = [&](std::string reason) -> std::optional<DecimalSteps> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  const std::vector<std::string_view> parts = Split(range, ':');
  if (parts.size() == 2) return fail(Quoted(range) + " lacks its STEP: FROM:TO:STEP");
  if (parts.size() != 3)
    return fail(Quoted(range) + " has " + std::to_string(parts.size()) + " parts, not FROM:TO:STEP");
  const std::optional<Fixed> from = ParseFixed(parts[0]);
  const std::optional<Fixed> to = ParseFixed(parts[1]);
  const std::optional<Fixed> by = ParseFixed(parts[2]);
  const char* const names[] = {"FROM", "TO", "STEP"};
  const bool read[] = {from.has_value(), to.has_value(), by.has_value()};
  for (std::size_t i = 0; i < 3; ++i)
    if (!read[i])
      return fail(std::string(names[i]) + " " + Quoted(parts[i]) + " is no plain decimal of at most " +
                  std::to_string(kMaxDigits) + " digits");
  DecimalSteps steps;
  // With 1:2:0.25 the scale is 2 and the parts become 100, 200 and 25.
  steps.scale_ = std::max({from->scale, to->scale, by->scale});
  const std::optional<Int128> first = Scaled(*from, steps.scale_);
  const std::optional<Int128> last = Scaled(*to, steps.scale_);
  const std::optional<Int128> step = Scaled(*by, steps.scale_);
  if (!first || !last || !step)
    return fail(Quoted(range) + " needs more than " + std::to_string(kMaxDigits) +
                " digits once every part has the most decimals of any");
  // Must come before the division below, which needs a step other than zero.
  if (*step <= 0) return fail("STEP " + std::string(parts[2]) + " is not above 0");
  if (*first > *last) return fail("FROM " + std::string(parts[0]) + " lies above TO " + std::string(parts[1]));
  steps.from_ = *first;
  steps.step_ = *step;
  // The quotient drops the remainder, so TO is reached only when it lies on a step: 0:1:0.3 gives
  // 10 / 3 + 1 = 4 values, ending at 0.9.
  const Int128 count = Divide(*last - steps.from_, steps.step_).quotient + 1;
  // Checked first because low() keeps just the lower 64 bits.
  if (count > Int128::Unsigned(UINT64_MAX)) return fail(Quoted(range) + " has more than 2^64 steps");
  steps.count_ = count.low();
  return steps;
}

std::string DecimalSteps::at(std::uint64_t i, char mark) const {
  const Int128 value = from_ + Int128::Unsigned(i) * step_;
  Int128 magnitude = value < 0 ? -value : value;
  // The digits from the last one, in 64 bits once they fit (nearly always
  // from the start), then zeros up to one before the mark.
  char digits[2 * kMaxDigits + 2];
  char* const end = digits + sizeof digits;
  char* first = end;
  while (magnitude.high() != 0) {
    const Division tenth = Divide(magnitude, 10);
    *--first = static_cast<char>('0' + tenth.remainder.low());
    magnitude = tenth.quotient;
  }
  std::uint64_t rest = magnitude.low();
  // Runs at least once, so that zero still yields a digit.
  do {
    *--first = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest > 0);
  while (end - first <= scale_) *--first = '0';

  // The padding above guarantees a digit before the mark: 5 at scale 2 is "005" here and becomes
  // "0.05".
  char* const markAt = end - scale_;
  char* fractionEnd = end;
  while (fractionEnd > markAt && fractionEnd[-1] == '0') --fractionEnd;
  std::string text = value < 0 ? "-" : "";
  text.append(first, markAt);
  // With trailing zeros gone, 150 at scale 2 reads "1.5", and 200 reads "2" without a mark.
  if (fractionEnd > markAt) (text += mark).append(markAt, fractionEnd);
  return text;
}

}  // namespace cli
