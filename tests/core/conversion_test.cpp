// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/conversion.h"

#include <gtest/gtest.h>

#include <vector>

#include "outcome.h"

namespace {

using checks::Is;
using checks::Nothing;
using checks::Outcome;

// Checks four conversions against tables of expected results. Each test hands its rows and one
// conversion function to ExpectConversions, which runs every row inside Capture and compares the
// outcome with the expected one. The expected values are exact doubles, several of them in hex, so
// a result that is off in its last bit fails.
struct Row {
  const char* name;
  double input;
  Outcome expected;
};

template <class Convert>
void ExpectConversions(const std::vector<Row>& rows, Convert convert) {
  for (const Row& row : rows) {
    EXPECT_EQ(checks::Capture([&] { return convert(row.input); }), row.expected)
        << row.name << ": input " << Is(row.input);
  }
}

// The rows fit 1.5 x clock - 499.5, rounded to a whole number: 1533 gives 2299.5 - 499.5 = 1800. A
// clock below 1333 has no rating.
TEST(Rating, OfAClock) {
  ExpectConversions(
      {
          {"1533 -> 1800", 1533, Is(1800.0)},
          {"1333 -> 1500", 1333, Is(1500.0)},
          {"1334 -> 1502 (1501.5, tie to even)", 1334, Is(1502.0)},
          {"2000 -> 2500 (2500.5, tie to even)", 2000, Is(2500.0)},
          {"1332.99 -> none", 1332.99, Nothing()},
          {"1000 -> none", 1000, Nothing()},
      },
      calc::RatingOfClock);
}

// The inverse, (rating + 499.5) / 1.5, stops at 1500, the rating of the lowest clock.
TEST(Rating, ClockOfARating) {
  ExpectConversions(
      {
          {"1800 -> 1533", 1800, Is(1533.0)},
          {"2500 -> 2000", 2500, Is(2000.0)},
          {"1501 -> 1334", 1501, Is(1334.0)},
          {"1500 -> 1333", 1500, Is(1333.0)},
          {"1502.25 -> 1334 (1334.5, tie to even)", 1502.25, Is(1334.0)},
          {"1499 -> none", 1499, Nothing()},
      },
      calc::ClockOfRating);
}

// 0.05 x 1.7 is 0.085, which as an exact tie to even would give 0.08; the 0.09 expected here
// depends on the extended precision.
TEST(Airflow, CubicMetresPerHourOfCfm) {
  ExpectConversions(
      {
          {"10 -> 17", 10, Is(0x1.1p+4)},
          {"35.5 -> 60.35", 35.5, Is(0x1.e2ccccccccccdp+5)},
          {"0.45 -> 0.77 (1.7 in extended tips the tie up)", 0.45, Is(0x1.8a3d70a3d70a4p-1)},
          {"1.75 -> 2.98 (1.7 in extended tips the tie up)", 1.75, Is(0x1.7d70a3d70a3d7p+1)},
          {"0.05 -> 0.09 (product kept in extended)", 0.05, Is(0x1.70a3d70a3d70ap-4)},
          {"0 -> 0", 0, Is(0.0)},
      },
      calc::CubicMetresPerHour);
}

TEST(Airflow, CfmOfCubicMetresPerHour) {
  ExpectConversions(
      {
          {"10 -> 5.88", 10, Is(0x1.7851eb851eb85p+2)},
          {"100 -> 58.82", 100, Is(0x1.d68f5c28f5c29p+5)},
      },
      calc::CubicFeetPerMinute);
}

}  // namespace
