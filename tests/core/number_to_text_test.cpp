// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/number_to_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "numtext/reading.h"
#include "outcome.h"

namespace {

// Compares NumberToText with exact strings for chosen values and with the C library for some
// 910,000 generated ones, then checks how a system's decimal mark becomes a yes or no for the
// comma. The tables pin the layout: mark, sign, trailing zeros and the choice between fixed and
// exponent form. The generated run compares numeric values only, so a fault in layout shows up in
// the tables alone.
struct Writing {
  const char* name;
  double value;
  bool comma;
  std::string expected;
};

void ExpectWritings(const std::vector<Writing>& rows) {
  // The expectation doesn't stop the loop, so one run reports every row that differs, with the
  // value in hexfloat to tell close doubles apart.
  for (const Writing& row : rows) {
    EXPECT_EQ(numtext::NumberToText(row.value, row.comma), row.expected)
        << row.name << ": value " << checks::Is(row.value) << ", comma " << (row.comma ? "on" : "off");
  }
}

TEST(NumberToText, FixedNotationWithoutTrailingZeros) {
  // The form is chosen after rounding to 15 digits: 0.00009999999999999999 has 16 nines, becomes
  // 0.0001 and stays fixed. 2^49 + 0.75 already has 15 digits before the mark, so the fraction
  // only rounds the last one, from 2 to 3.
  ExpectWritings({
      {"200 -> 200", 200.0, false, "200"},
      {"166.67 -> 166,67", 166.67, true, "166,67"},
      {"13.5 -> 13.5", 13.5, false, "13.5"},
      {"-13.5 -> -13,5", -13.5, true, "-13,5"},
      {"0 -> 0", 0.0, true, "0"},
      {"-0 -> 0", -0.0, false, "0"},
      {"1234.5 -> 1234,5 (no grouping)", 1234.5, true, "1234,5"},
      {"0.30000000000000004 -> 0.3", 0.1 + 0.2, false, "0.3"},
      {"1/3 -> 0.333333333333333", 1.0 / 3, false, "0.333333333333333"},
      {"2/3 -> 0.666666666666667", 2.0 / 3, false, "0.666666666666667"},
      {"0.0001 -> 0.0001", 0.0001, false, "0.0001"},
      {"0.00009999999999999999 rounds to 0.0001", 0.00009999999999999999, false, "0.0001"},
      {"0.00012345 -> 0,00012345", 0.00012345, true, "0,00012345"},
      {"999999999999999 -> 999999999999999", 999999999999999.0, false, "999999999999999"},
      {"2^49 + 0.75 -> 562949953421313", 0x1.0000000000006p+49, false, "562949953421313"},
  });
}

TEST(NumberToText, ExponentFormOutsideTheFixedRange) {
  // At the upper edge, 999999999999999.625 rounds to a 16-digit integer and so turns into 1E15,
  // while 999999999999999 itself is still written in full.
  ExpectWritings({
      {"1e-5 -> 1E-5", 1e-5, false, "1E-5"},
      {"-1e-5 -> -1E-5", -1e-5, false, "-1E-5"},
      {"0.00009999 -> 9,999E-5", 0.00009999, true, "9,999E-5"},
      {"1.5e20 -> 1.5E20", 1.5e20, false, "1.5E20"},
      {"1e15 -> 1E15", 1e15, false, "1E15"},
      {"999999999999999.625 rounds to 1E15", 0x1.c6bf52633fffdp+49, false, "1E15"},
      {"123456789012345678 -> 1.23456789012346E17", 123456789012345678.0, false,
       "1.23456789012346E17"},
      {"largest double -> 1,79769313486232E308", 0x1.fffffffffffffp+1023, true,
       "1,79769313486232E308"},
      {"smallest subnormal -> 4.94065645841247E-324", 0x0.0000000000001p-1022, false,
       "4.94065645841247E-324"},
  });
}

// The digits against the C library's own exact rounding ("%.14e"), over
// doubles of every kind: any bit pattern, subnormals, sweep-like decimals,
// short decimals of up to 15 digits and the doubles up to 16 units in the
// last place beside them, and true 15-digit ties with their neighbours. Two
// different 15-digit decimals never read back as the same extended value.
// The double of these bits; emscripten's C++ library has no std::bit_cast.
double AsDouble(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

TEST(NumberToText, FifteenDigitsRoundedAsTheCLibraryRoundsThem) {
  // The fixed seed gives the same sequence of draws on each run, so a failure can be repeated.
  std::mt19937_64 random(20261216);
  std::vector<double> values;
  for (int i = 0; i < 100000; ++i) values.push_back(AsDouble(random()));
  // Shifting by 12 clears the sign and the exponent and leaves 52 random fraction bits, which
  // makes a positive subnormal or, rarely, zero.
  for (int i = 0; i < 20000; ++i) values.push_back(AsDouble(random() >> 12));  // subnormal
  for (long i = 0; i < 50000; ++i) values.push_back(static_cast<double>(10'000'000 + 17 * i) / 100'000);
  constexpr double kPowers[] = {1, 10, 100, 1000, 10000, 100000};
  for (int i = 0; i < 20000; ++i) {
    // Numerator and power of ten are both exact in a double, so the single division yields the
    // double nearest to the decimal.
    const double decimal = static_cast<double>(random() % 1'000'000'000'000'000) / kPowers[random() % 6];
    double below = decimal;
    double above = decimal;
    values.push_back(decimal);
    for (int ulps = 1; ulps <= 16; ++ulps) {
      below = std::nextafter(below, 0.0);
      above = std::nextafter(above, 1e300);
      values.insert(values.end(), {below, above});
    }
  }
  for (int i = 0; i < 20000; ++i) {
    // 15 digits and a half: exact in binary, so a true tie.
    const double tie = static_cast<double>(random() % 900'000'000'000'000 + 100'000'000'000'000) + 0.5;
    values.insert(values.end(), {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e300), tie / 1e20});
  }
  int wrong = 0;
  for (const double value : values) {
    // Random bit patterns include NaN, which compares unequal even to itself and would count as
    // wrong.
    if (!std::isfinite(value) || value == 0) continue;
    std::string ours = numtext::NumberToText(value, true);
    // strtold expects a point in the default C locale, so the comma is swapped back before
    // reading.
    std::replace(ours.begin(), ours.end(), ',', '.');
    char reference[40];
    std::snprintf(reference, sizeof reference, "%.14e", value);
    // Both texts are read back because their layouts differ: "0.3" here is "3.00000000000000e-01"
    // there. Only the first ten mismatches are printed, but wrong goes on counting for the check
    // after the loop.
    if (std::strtold(ours.c_str(), nullptr) != std::strtold(reference, nullptr) && ++wrong <= 10) {
      ADD_FAILURE() << checks::Is(value) << ": " << ours << ", the C library " << reference;
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(NumberToText, NonFiniteValues) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  ExpectWritings({
      {"inf -> INF", kInf, false, "INF"},
      {"-inf -> -INF", -kInf, true, "-INF"},
      {"nan -> NAN", std::numeric_limits<double>::quiet_NaN(), false, "NAN"},
  });
}

TEST(ProbeDecimalComma, TrueOnlyForACommaSystemMark) {
  struct Row {
    const char* name;
    const char* mark;
    bool probe;
    char used;
  };
  const Row rows[] = {
      {"',' -> comma", ",", true, ','},
      {"'.' -> no comma", ".", false, '.'},
      {"U+066B -> no comma, '.' used", "\u066B", false, '.'},
      {"empty -> no comma, '.' used", "", false, '.'},
  };
  for (const Row& row : rows) {
    // The mark is first reduced to one char, and that char decides the probe. U+066B takes two
    // bytes in UTF-8, so it can't be passed on as one char and '.' takes its place.
    const char used = numtext::SystemMarkOf(row.mark);
    EXPECT_EQ(used, row.used) << row.name;
    EXPECT_EQ(numtext::ProbeDecimalComma(used), row.probe) << row.name;
  }
}

}  // namespace
