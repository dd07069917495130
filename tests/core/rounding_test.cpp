// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/rounding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "numtext/error.h"
#include "outcome.h"

namespace {

using checks::Is;
using checks::kDivisionByZero;
using checks::kInvalidOperation;
using checks::kOverflow;
using checks::Outcome;
using numtext::Extended;
using numtext::TimesPowerOfTwo;

// Runs Round, RoundTo, Divide and StoreDouble over rows held in extended precision. Each test
// hands ExpectSteps a lambda that picks the fields its function needs, and Capture turns the
// result or the error into the text that is compared. Round yields an integer and the others are
// compared as doubles, so the expected text must come from the matching overload of Is.
// TimesPowerOfTwo(m, e) builds m × 2^e where a double literal would lose bits.
struct Step {
  const char* name;
  Extended x;
  Extended y;  // the scale or the divisor, where the step has one
  Outcome expected;
};

template <class Call>
void ExpectSteps(const std::vector<Step>& rows, Call call) {
  for (const Step& row : rows) {
    EXPECT_EQ(checks::Capture([&] { return call(row); }), row.expected) << row.name;
  }
}

constexpr Extended kInf = std::numeric_limits<Extended>::infinity();

TEST(Round, NearestWithTiesToEven) {
  // 0.5 - 2^-65 and 2.5 + 2^-62 are the extended values right beside a tie; stored as doubles they
  // would become the ties themselves, and 2.5 would give 2 instead of 3. 2^63 - 0.5 lies between
  // an odd and an even integer, and the even one, 2^63, is one more than an int64 holds.
  ExpectSteps(
      {
          {"1501.5 -> 1502", 1501.5, 0, Is(std::int64_t{1502})},
          {"2500.5 -> 2500", 2500.5, 0, Is(std::int64_t{2500})},
          {"2.5 -> 2", 2.5, 0, Is(std::int64_t{2})},
          {"3.5 -> 4", 3.5, 0, Is(std::int64_t{4})},
          {"-2.5 -> -2", -2.5, 0, Is(std::int64_t{-2})},
          {"-3.5 -> -4", -3.5, 0, Is(std::int64_t{-4})},
          {"0.5 - 2^-65 -> 0", Extended(0.5) - TimesPowerOfTwo(1, -65), 0, Is(std::int64_t{0})},
          {"2.5 + 2^-62 -> 3", Extended(2.5) + TimesPowerOfTwo(1, -62), 0, Is(std::int64_t{3})},
          {"2^63 - 1 -> 9223372036854775807", std::numeric_limits<std::int64_t>::max(), 0,
           Is(std::numeric_limits<std::int64_t>::max())},
          {"2^63 - 0.5 -> invalid (the tie goes up to 2^63)", TimesPowerOfTwo(~std::uint64_t{0}, -1), 0,
           kInvalidOperation},
          {"-2^63 -> -9223372036854775808", -TimesPowerOfTwo(1, 63), 0,
           Is(std::numeric_limits<std::int64_t>::min())},
          {"2^63 -> invalid", TimesPowerOfTwo(1, 63), 0, kInvalidOperation},
          {"-2^63 - 1 -> invalid", -Extended((std::uint64_t{1} << 63) + 1), 0, kInvalidOperation},
          {"inf -> invalid", kInf, 0, kInvalidOperation},
          {"-inf -> invalid", -kInf, 0, kInvalidOperation},
          {"nan -> invalid", std::numeric_limits<Extended>::quiet_NaN(), 0, kInvalidOperation},
      },
      [](const Step& row) { return numtext::Round(row.x); });
}

TEST(RoundTo, ScalesInExtendedAndStoresADouble) {
  // The value is scaled, rounded to an integer and divided back: 0.125 × 100 is 12.5, goes to the
  // even 12 and gives 0.12. The doubles written 66.665 and 41.665 lie slightly above and below
  // their decimals, and the extended product keeps that distance from the tie. 1e300 fails because
  // the scaled value doesn't fit the 64-bit integer.
  ExpectSteps(
      {
          {"0.125 to 2 places -> 0.12 (tie)", 0.125, 100, Is(0x1.eb851eb851eb8p-4)},
          {"0.375 to 2 places -> 0.38 (tie)", 0.375, 100, Is(0x1.851eb851eb852p-2)},
          {"-2.25 to 1 place -> -2.2 (tie)", -2.25, 10, Is(-0x1.199999999999ap+1)},
          {"double 66.665 to 2 places -> 66.67 (above the tie)", 66.665, 100, Is(0x1.0aae147ae147bp+6)},
          {"double 41.665 to 2 places -> 41.66 (below the tie)", 41.665, 100, Is(0x1.4d47ae147ae14p+5)},
          {"-0.004 to 2 places -> 0, not -0 (the integer has no sign)", -0.004, 100, Is(0.0)},
          {"1e300 to 2 places -> invalid", 1e300, 100, kInvalidOperation},
      },
      [](const Step& row) { return numtext::RoundTo(row.x, static_cast<int>(static_cast<double>(row.y))); });
}

TEST(Divide, FaultsOnAZeroDivisor) {
  // A zero divisor has two outcomes: a nonzero dividend is a division by zero, a zero dividend an
  // invalid operation. The signs of the zeros don't matter.
  ExpectSteps(
      {
          {"1 / 4 -> 0.25", 1, 4, Is(0x1p-2)},
          {"1 / 0 -> division by zero", 1, 0, kDivisionByZero},
          {"-1 / -0 -> division by zero", -1, -0.0, kDivisionByZero},
          {"0 / 0 -> invalid", 0, 0, kInvalidOperation},
          {"-0 / 0 -> invalid", -0.0, 0, kInvalidOperation},
      },
      [](const Step& row) { return static_cast<double>(numtext::Divide(row.x, row.y)); });
  // Checked apart from the rows, whose lambda casts to double and would hide a quotient already
  // rounded to 53 bits.
  EXPECT_EQ(numtext::Divide(1, 3), TimesPowerOfTwo(0xAAAAAAAAAAAAAAAB, -65)) << "1 / 3 must stay in extended";
}

TEST(StoreDouble, OverflowsOnlyWhenRoundingLeavesTheDoubleRange) {
  // The largest double is 0xFFFFFFFFFFFFF800 × 2^960. The midpoint between it and 2^1024 ends in
  // FC00, and as a tie it goes to the even side, 2^1024, which overflows; one unit less, FBFF,
  // still rounds down. Products too small for a double become zero with their sign kept. In the
  // last row 2^-53 alone would be a tie and fall back to 1; the extra 2^-63 tips it upwards.
  ExpectSteps(
      {
          {"largest double -> itself", 0x1.fffffffffffffp+1023, 0, Is(0x1.fffffffffffffp+1023)},
          {"just below the midpoint -> largest double", TimesPowerOfTwo(0xFFFFFFFFFFFFFBFF, 960), 0,
           Is(0x1.fffffffffffffp+1023)},
          {"midpoint -> overflow", TimesPowerOfTwo(0xFFFFFFFFFFFFFC00, 960), 0, kOverflow},
          {"-1e200 * 1e200 -> overflow", -Extended(1e200) * 1e200, 0, kOverflow},
          {"1e-200 * 1e-200 -> 0 (silent)", Extended(1e-200) * 1e-200, 0, Is(0.0)},
          {"-1e-200 * 1e-200 -> -0 (silent)", -Extended(1e-200) * 1e-200, 0, Is(-0.0)},
          {"1 + 2^-53 + 2^-63 -> 1 + 2^-52", 1 + TimesPowerOfTwo(1, -53) + TimesPowerOfTwo(1, -63), 0, Is(0x1.0000000000001p+0)},
      },
      [](const Step& row) { return numtext::StoreDouble(row.x); });
}

}  // namespace
