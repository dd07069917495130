// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/text_to_number.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "numtext/decimal.h"
#include "numtext/error.h"
#include "numtext/extended.h"
#ifdef QUIRVANTOR_SOFT_EXTENDED
#include "numtext/soft_reading.h"
#endif

namespace numtext {

namespace {

enum class Range { Inside, TooLarge, TooSmall };

// Bounds of the extended format: largest finite ~1.19e4932, smallest subnormal ~3.6e-4951.
constexpr long long kLargestLeadingExponent = 4932;
constexpr long long kSmallestLeadingExponent = -4951;

long long LeadingExponent(const Decimal& d) {
  return d.exponent + static_cast<long long>(d.digits.size()) - 1;
}

Range Classify(const Decimal& d) {
  const long long leading = LeadingExponent(d);
  if (leading > kLargestLeadingExponent) return Range::TooLarge;
  if (leading < kSmallestLeadingExponent - 1) return Range::TooSmall;
  return Range::Inside;
}

// Up to 19 digits fit the 64-bit significand exactly, and so does every power
// of ten up to 10^27: one multiplication or division then rounds correctly.
constexpr std::size_t kExactDigits = 19;
constexpr long long kExactPowerOfTen = 27;
constexpr auto kPowersOfTen = [] {
  std::array<Extended, kExactPowerOfTen + 1> powers{};
  Extended power = 1;
  for (Extended& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

std::optional<Extended> ExactlyInOneStep(const Decimal& d) {
  if (d.digits.size() > kExactDigits || d.exponent > kExactPowerOfTen ||
      d.exponent < -kExactPowerOfTen) {
    return std::nullopt;
  }
  std::uint64_t mantissa = 0;
  for (const char c : d.digits) mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
  const Extended scale = kPowersOfTen[static_cast<std::size_t>(d.exponent < 0 ? -d.exponent : d.exponent)];
  const auto value = static_cast<Extended>(mantissa);
  return d.exponent < 0 ? value / scale : value * scale;
}

// digits "e" exponent, correctly rounded to extended; out of range when the
// extended format holds neither it nor a subnormal near it.
#ifdef QUIRVANTOR_SOFT_EXTENDED
std::pair<Extended, std::errc> CorrectlyRounded(const Decimal& d) { return ReadSoftExtended(d.digits, d.exponent); }
#else
std::string ScientificText(const Decimal& d) {
  std::string text = d.digits;
  text += 'e';
  char exponent[24];
  const auto written = std::to_chars(exponent, exponent + sizeof exponent, d.exponent);
  text.append(exponent, written.ptr);
  return text;
}
#ifdef _WIN32
// mingw-w64's from_chars for long double reads a double and widens it; its
// strtold rounds correctly. It reads the C locale's mark, and the program
// never leaves the C locale there.
std::pair<Extended, std::errc> CorrectlyRounded(const Decimal& d) {
  const std::string text = ScientificText(d);
  errno = 0;
  char* end = nullptr;
  const Extended value = std::strtold(text.c_str(), &end);
  if (end != text.c_str() + text.size()) return {0, std::errc::invalid_argument};
  if (errno == ERANGE && (std::isinf(value) || value == 0)) return {0, std::errc::result_out_of_range};
  return {value, std::errc()};
}
#else
std::pair<Extended, std::errc> CorrectlyRounded(const Decimal& d) {
  const std::string text = ScientificText(d);
  Extended value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc() && end != text.data() + text.size()) return {0, std::errc::invalid_argument};
  return {value, error};
}
#endif
#endif

// Correctly rounded to extended; the caller then rounds again to double.
std::pair<Range, Extended> ToExtended(const Decimal& d) {
  const Range range = Classify(d);
  if (range != Range::Inside) return {range, 0};
  if (const std::optional<Extended> exact = ExactlyInOneStep(d)) return {Range::Inside, *exact};

  const auto [value, error] = CorrectlyRounded(d);
  if (error == std::errc::result_out_of_range) {
    return {LeadingExponent(d) > 0 ? Range::TooLarge : Range::TooSmall, 0};
  }
  if (error != std::errc()) return {Range::TooLarge, 0};
  return {Range::Inside, value};
}

// The common text, a plain decimal such as "133.33": a sign at most, at most
// kExactDigits digits and kExactPowerOfTen decimals, no spaces, no exponent.
// It reads as ToExtended reads it: the same quotient of the same integers,
// rounded once. Anything else is left to the general reading.
std::optional<double> PlainDecimal(std::string_view s, char typed, char mark) {
  std::size_t i = 0;
  const bool negative = !s.empty() && s[0] == '-';
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) ++i;
  std::uint64_t mantissa = 0;
  std::size_t digits = 0;
  long long decimals = 0;
  bool seenMark = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (IsDigit(c)) {
      if (++digits > kExactDigits) return std::nullopt;
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
      decimals += seenMark;
    } else if (!seenMark && IsMark(c, typed, mark)) {
      seenMark = true;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0 || decimals > kExactPowerOfTen) return std::nullopt;
  const auto whole = static_cast<Extended>(mantissa);
  const Extended value = decimals == 0 ? whole : whole / kPowersOfTen[static_cast<std::size_t>(decimals)];
  return StoreDouble(negative ? -value : value);
}

}  // namespace

bool HasTooManySeparators(std::string_view text) {
  int separators = 0;
  for (const char c : text)
    if ((c == '.' || c == ',') && ++separators == 2) return true;
  return false;
}

namespace {

double Read(std::string_view text, const Reading& reading) {
  if (HasTooManySeparators(text)) {
    if (reading.warning) reading.warning(kTooManySeparators);
    return 0;
  }
  const char typed = reading.comma ? ',' : '.';
  if (const std::optional<double> plain = PlainDecimal(text, typed, reading.systemMark)) return *plain;
  // The message shows the text as read, with the marks rewritten.
  const auto failure = [&] {
    std::string shown(text);
    std::replace_if(shown.begin(), shown.end(), [](char c) { return c == '.' || c == ','; }, typed);
    return ConversionError(shown);
  };

  Decimal decimal;
  if (!ScanDecimal(text, typed, reading.systemMark, decimal)) throw failure();
  const double zero = decimal.negative ? -0.0 : 0.0;
  if (decimal.digits.empty()) return zero;

  const auto [range, magnitude] = ToExtended(decimal);
  if (range == Range::TooLarge) throw failure();
  if (range == Range::TooSmall) return zero;
  return StoreDouble(decimal.negative ? -magnitude : magnitude);
}

}  // namespace

double TextToNumber(std::string_view text, const Reading& reading) {
  return AtExtendedPrecision([&] { return Read(text, reading); });
}

}  // namespace numtext
