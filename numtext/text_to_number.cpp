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

#include "numtext/error.h"
#include "numtext/extended.h"

namespace numtext {

namespace {

// A number as significant digits (no leading or trailing zeros) times a power of ten.
struct Decimal {
  bool negative = false;
  std::string digits;
  long long exponent = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Far beyond any exponent that can matter, yet safe to add text lengths to.
constexpr long long kExponentCap = 1'000'000'000'000LL;

// Every "." and "," stands for typed, which is the decimal mark only where it
// is the system's mark: as if the text had been rewritten with typed first.
bool IsMark(char c, char typed, char mark) { return (c == '.' || c == ',' ? typed : c) == mark; }

bool Scan(std::string_view s, char typed, char mark, Decimal& out) {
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
      exponent = std::min(exponent * 10 + (s[i] - '0'), kExponentCap);
    }
    if (negative) exponent = -exponent;
  }
  while (i < s.size() && s[i] == ' ') ++i;
  if (i != s.size()) return false;

  const auto significant = out.digits.find_last_not_of('0');
  const auto trailingZeros = static_cast<long long>(
      significant == std::string::npos ? 0 : out.digits.size() - 1 - significant);
  out.digits.resize(out.digits.size() - static_cast<std::size_t>(trailingZeros));
  out.exponent = exponent - fractionDigits + trailingZeros;
  return true;
}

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
#ifdef _WIN32
// mingw-w64's from_chars for long double reads a double and widens it; its
// strtold rounds correctly. It reads the C locale's mark, and the program
// never leaves the C locale there.
std::pair<Extended, std::errc> CorrectlyRounded(const std::string& text) {
  errno = 0;
  char* end = nullptr;
  const Extended value = std::strtold(text.c_str(), &end);
  if (end != text.c_str() + text.size()) return {0, std::errc::invalid_argument};
  if (errno == ERANGE && (std::isinf(value) || value == 0)) return {0, std::errc::result_out_of_range};
  return {value, std::errc()};
}
#else
std::pair<Extended, std::errc> CorrectlyRounded(const std::string& text) {
  Extended value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc() && end != text.data() + text.size()) return {0, std::errc::invalid_argument};
  return {value, error};
}
#endif

// Correctly rounded to extended; the caller then rounds again to double.
std::pair<Range, Extended> ToExtended(const Decimal& d) {
  const Range range = Classify(d);
  if (range != Range::Inside) return {range, 0};
  if (const std::optional<Extended> exact = ExactlyInOneStep(d)) return {Range::Inside, *exact};

  std::string text = d.digits;
  text += 'e';
  char exponent[24];
  const auto written = std::to_chars(exponent, exponent + sizeof exponent, d.exponent);
  text.append(exponent, written.ptr);

  const auto [value, error] = CorrectlyRounded(text);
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
  if (!Scan(text, typed, reading.systemMark, decimal)) throw failure();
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
