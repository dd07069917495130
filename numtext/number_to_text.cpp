// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/number_to_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace numtext {

namespace {

constexpr int kPrecision = 15;

std::string Exponent(int exponent) {
  std::string text = "E";
  if (exponent < 0) text += '-';
  char digits[8];
  const auto written = std::to_chars(digits, digits + sizeof digits, std::abs(exponent));
  text.append(digits, written.ptr);
  return text;
}

}  // namespace

std::string NumberToText(double value, bool comma) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";

  // "-d.ddddddddddddddde+ddd": the rounding to 15 digits is done here, exactly.
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                     std::chars_format::scientific, kPrecision - 1);
  std::string_view scientific(buffer, static_cast<std::size_t>(written.ptr - buffer));
  const bool negative = scientific.front() == '-';
  if (negative) scientific.remove_prefix(1);

  const std::size_t e = scientific.find('e');
  std::string digits(1, scientific[0]);
  digits.append(scientific.substr(2, e - 2));
  digits.erase(digits.find_last_not_of('0') + 1);

  std::string_view exponentText = scientific.substr(e + 1);
  if (exponentText.front() == '+') exponentText.remove_prefix(1);
  int exponent = 0;
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

  const char mark = comma ? ',' : '.';
  std::string text = negative ? "-" : "";
  if (exponent < -4 || exponent >= kPrecision) {
    text += digits[0];
    if (digits.size() > 1) (text += mark).append(digits, 1);
    return text + Exponent(exponent);
  }
  if (exponent < 0) {
    text += '0';
    text += mark;
    text.append(static_cast<std::size_t>(-exponent - 1), '0');
    return text + digits;
  }
  const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= integerDigits) {
    digits.append(integerDigits - digits.size(), '0');
    return text + digits;
  }
  return text + digits.substr(0, integerDigits) + mark + digits.substr(integerDigits);
}

}  // namespace numtext
