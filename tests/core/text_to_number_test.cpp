// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/text_to_number.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numtext/error.h"
#include "outcome.h"

namespace {

using checks::Conversion;
using checks::Is;
using checks::kOverflow;
using checks::Outcome;

// Puts texts through numtext::TextToNumber and compares the outcome, which is a double, an
// overflow or a conversion error with its message, and the number of warnings given on the way.
// Most tests fill tables of rows; ExpectReading turns a row into a Reading, captures the call and
// compares. Expected doubles other than zero are written in hexadecimal, which names the exact
// value and leaves nothing to the rounding of a decimal literal.
struct ReadingRow {
  std::string name;
  std::string text;
  bool comma;
  char systemMark;
  Outcome expected;
  int warnings = 0;
};

void ExpectReading(const ReadingRow& row) {
  int warnings = 0;
  std::string shown;
  // The callback writes to the two locals above by reference, so they must outlive the call. It
  // keeps a copy of the last message; the counter is what catches a warning given twice.
  const numtext::Reading reading{row.comma, row.systemMark, [&](std::string_view message) {
                                   ++warnings;
                                   shown = message;
                                 }};
  const Outcome actual = checks::Capture([&] { return numtext::TextToNumber(row.text, reading); });

  // Cut to 60 characters because one row holds 10000 digits, which would drown the failure
  // message.
  const std::string input = row.name + ": text '" + row.text.substr(0, 60) + "', comma " +
                            (row.comma ? "on" : "off") + ", system mark '" + row.systemMark + "'";
  EXPECT_EQ(actual, row.expected) << input;
  EXPECT_EQ(warnings, row.warnings) << input;
  // A missing warning has already failed on the count, so the text is compared only when there is
  // one.
  if (warnings > 0) {
    EXPECT_EQ(shown, numtext::kTooManySeparators) << input;
  }
}

void ExpectReadings(const std::vector<ReadingRow>& rows) {
  for (const ReadingRow& row : rows) ExpectReading(row);
}

TEST(TextToNumber, ReadsEitherSeparatorAsTheSystemMark) {
  // The text's one separator is first set to the mark that comma asks for, and then has to match
  // the system's. With comma on, "1.5" becomes "1,5", which reads under ',' and fails under '.',
  // and the error quotes the changed text. A text without a separator passes under either mark.
  ExpectReadings({
      {"1.5 -> 1.5", "1.5", false, '.', Is(0x1.8p+0)},
      {"1,5 -> 1.5", "1,5", false, '.', Is(0x1.8p+0)},
      {"1.5 -> 1.5", "1.5", true, ',', Is(0x1.8p+0)},
      {"1,5 -> 1.5", "1,5", true, ',', Is(0x1.8p+0)},
      {"-166,67 -> -166.67", "-166,67", false, '.', Is(-0x1.4d570a3d70a3dp+7)},
      {"1.5 with the system now on '.' -> error", "1.5", true, '.',
       Conversion("'1,5' ist kein gültiger Gleitkommawert")},
      {"1,5 with the system now on ',' -> error", "1,5", false, ',',
       Conversion("'1.5' ist kein gültiger Gleitkommawert")},
      {"12 without a mark -> 12 whatever the system", "12", true, '.', Is(0x1.8p+3)},
      {"1\u066B5 (foreign mark) -> error", "1\u066B5", false, '.',
       Conversion("'1\u066B5' ist kein gültiger Gleitkommawert")},
  });
}

TEST(TextToNumber, TwoOrMoreSeparatorsWarnAndGiveZero) {
  // Separators are counted before the grammar is looked at, both kinds together: "1.000,5" has
  // two, and "x,y,z" gives a warning and 0 where a single separator among letters would be an
  // error.
  ExpectReadings({
      {"1.000,5 -> warning, 0", "1.000,5", false, '.', Is(0.0), 1},
      {"1,2,3 -> warning, 0", "1,2,3", true, ',', Is(0.0), 1},
      {"1..5 -> warning, 0", "1..5", false, '.', Is(0.0), 1},
      {"x,y,z -> warning, 0 (not read at all)", "x,y,z", false, '.', Is(0.0), 1},
      {"-1,5. -> warning, 0", "-1,5.", true, ',', Is(0.0), 1},
  });
}

TEST(TextToNumber, TwoSeparatorsWithoutAWarningStillGiveZero) {
  // The empty braces leave the Reading at its defaults, with no callback to take a warning.
  EXPECT_EQ(checks::Capture([] { return numtext::TextToNumber("1.2.3", {}); }), Is(0.0));
}

TEST(TextToNumber, AcceptsOnlyTheNumberGrammar) {
  // Fits texts whose message quotes them unchanged. With comma off a ',' would be quoted as '.',
  // which is why the lone "," below has a row of its own.
  const auto bad = [](std::string text) {
    return ReadingRow{text + " -> error", text, false, '.',
                   Conversion("'" + text + "' ist kein gültiger Gleitkommawert")};
  };
  // Spaces around a number are dropped, tabs are not, and nothing may stand between sign and
  // digits. Digits may be missing on one side of the mark but not on both.
  ExpectReadings({
      {"  12   -> 12", "  12  ", false, '.', Is(0x1.8p+3)},
      {"1e3 -> 1000", "1e3", false, '.', Is(0x1.f4p+9)},
      {"+1.5E-1 -> 0.15", "+1.5E-1", false, '.', Is(0x1.3333333333333p-3)},
      {"-,5 -> -0.5", "-,5", false, '.', Is(-0x1p-1)},
      {"5. -> 5", "5.", false, '.', Is(0x1.4p+2)},
      {"007 -> 7", "007", false, '.', Is(0x1.cp+2)},
      {"-0 -> -0", "-0", false, '.', Is(-0.0)},
      {"0,1 -> 0.1", "0,1", true, ',', Is(0x1.999999999999ap-4)},
      {"empty -> error", "", false, '.', Conversion("'' ist kein gültiger Gleitkommawert")},
      {", -> error", ",", true, ',', Conversion("',' ist kein gültiger Gleitkommawert")},
      bad("   "),
      bad("abc"),
      bad("1.5x"),
      bad("1 2"),
      bad("- 1"),
      bad("+-1"),
      bad("\t1"),
      bad("1\t"),
      bad("1e"),
      bad("1e+"),
      bad("e5"),
      bad(".e5"),
      bad("1e5.5"),
      bad("0x10"),
      bad("inf"),
      bad("nan"),
      bad("\uFF11"),
  });
}

TEST(TextToNumber, RangeLimits) {
  // Upwards there are two limits. Past the largest double but within extended, whose largest value
  // is about 1.19e4932, the result is an overflow; beyond that the text counts as no number.
  // Downwards there is no error: the value becomes a zero that keeps its sign.
  ExpectReadings({
      {"1e400 -> overflow", "1e400", false, '.', kOverflow},
      {"-1e400 -> overflow", "-1e400", false, '.', kOverflow},
      {"1e4932 (extended) -> overflow", "1e4932", false, '.', kOverflow},
      {"1.2e4932 (beyond extended) -> error", "1.2e4932", false, '.',
       Conversion("'1.2e4932' ist kein gültiger Gleitkommawert")},
      {"1e5000 -> error", "1e5000", false, '.',
       Conversion("'1e5000' ist kein gültiger Gleitkommawert")},
      {"1.7976931348623158e308 -> largest double", "1.7976931348623158e308", false, '.',
       Is(0x1.fffffffffffffp+1023)},
      {"1.7976931348623159e308 (past the midpoint) -> overflow", "1.7976931348623159e308", false,
       '.', kOverflow},
      {"4.9406564584124654e-324 -> smallest subnormal", "4.9406564584124654e-324", false, '.',
       Is(0x0.0000000000001p-1022)},
      {"1e-400 -> 0", "1e-400", false, '.', Is(0.0)},
      {"-1e-400 -> -0", "-1e-400", false, '.', Is(-0.0)},
      {"1e-4951 -> 0", "1e-4951", false, '.', Is(0.0)},
      {"-1e-5000 -> -0", "-1e-5000", false, '.', Is(-0.0)},
  });
}

// Extended has 64 significant bits, so its last place at 1 is 2^-63 and the 2^-66 is an eighth of
// it.
TEST(TextToNumber, RoundsToExtendedFirstThenToDouble) {
  // 1 + 2^-53 + 2^-66: nearest double is 1 + 2^-52, but extended drops the 2^-66
  // and the tie then goes to even.
  ExpectReading({"1 + 2^-53 + 2^-66 -> 1",
                 "1.000000000000000111035854989671722847788259969092905521392822265625", false,
                 '.', Is(0x1p+0)});
}

TEST(TextToNumber, ShortAndPaddedFormsOfOneNumberReadAlike) {
  // Up to 19 digits and a power of ten up to 10^27 are read in one step; one
  // more zero takes the general path, which must give the same double.
  const std::pair<std::string, std::string> rows[] = {
      {"1234567890123456789e27", "12345678901234567890e26"},
      {"9999999999999999999e-27", "99999999999999999990e-28"},
      {"133.33", "133.3300000000000000000"},
      {"0.1", "0.1000000000000000000000000000e0"},
      {"7e-27", "70e-28"},
  };
  for (const auto& row : rows) {
    // Named, not bound: a lambda may not capture a structured binding before C++20's clang 16.
    const std::string& fast = row.first;
    const std::string& general = row.second;
    // The padded spelling supplies the expected outcome, so a row shows that two spellings agree
    // and not which value is right.
    const Outcome expected = checks::Capture([&] { return numtext::TextToNumber(general, {}); });
    ExpectReading({fast + " reads as " + general, fast, false, '.', expected});
  }
}

TEST(TextToNumber, LongDigitStringsAndExponents) {
  const std::string zeros(5000, '0');
  const std::string nines(10000, '9');
  // Neither the digit count nor the exponent decides the range alone: a 1 in decimal place 5001
  // times 10^5001 is 1. Exponents too long for 64 bits must not wrap round, and a zero stays zero
  // whatever its exponent.
  ExpectReadings({
      {"0.(5000 zeros)1e5001 -> 1", "0." + zeros + "1e5001", false, '.', Is(0x1p+0)},
      {"1(5000 zeros)e-5000 -> 1", "1" + zeros + "e-5000", false, '.', Is(0x1p+0)},
      {"10000 nines -> error", nines, false, '.',
       Conversion("'" + nines + "' ist kein gültiger Gleitkommawert")},
      {"1e(5000 zeros)3 -> 1000", "1e" + zeros + "3", false, '.', Is(0x1.f4p+9)},
      {"1e99999999999999999999 -> error", "1e99999999999999999999", false, '.',
       Conversion("'1e99999999999999999999' ist kein gültiger Gleitkommawert")},
      {"-1e-99999999999999999999 -> -0", "-1e-99999999999999999999", false, '.', Is(-0.0)},
      {"0e99999999999999999999 -> 0", "0e99999999999999999999", false, '.', Is(0.0)},
  });
}

}  // namespace
