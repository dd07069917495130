// SPDX-License-Identifier: GPL-3.0-or-later
// A sweep's decimal steps at the limits they accept: values of 30 digits,
// 2^64 - 1 steps, values on both sides of the 64 bits and of zero; and the
// ranges refused, with why.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "cli/steps.h"

namespace {

// Feeds range texts of the form FROM:TO:STEP to cli::DecimalSteps::Parse and compares what comes
// back with a table. Ranges that parse are checked by their count and by the text at a few chosen
// indices, so even the longest costs a handful of lookups. Ranges that do not are checked by the
// whole message left in why, so a change of its wording has to be made here as well.
struct StepsRow {
  const char* range;
  char mark;
  std::uint64_t count;
  std::vector<std::pair<std::uint64_t, std::string>> values;  // index, text
};

TEST(DecimalSteps, CountsAndWritesTheValuesExactly) {
  // TO need not be hit. In the third row 10^30 - 1 holds 10^19 - 1 whole steps of 10^11, which
  // with FROM itself makes 10^19 values, the last being (10^19 - 1) * 10^11. The mark sets how a
  // value is written, not how the range is read: the last row has both '.' and ',' in one range,
  // and its whole value -1 carries no mark.
  const StepsRow rows[] = {
      {"-999999999999999999999999999999:999999999999999999999999999999:999999999999999999999999999999", '.', 3,
       {{0, "-999999999999999999999999999999"}, {1, "0"}, {2, "999999999999999999999999999999"}}},
      {"0:18446744073709551614:1", '.', UINT64_MAX, {{0, "0"}, {UINT64_MAX - 1, "18446744073709551614"}}},
      {"0:999999999999999999999999999999:100000000000", '.', 10000000000000000000u,
       {{1, "100000000000"}, {9999999999999999999u, "999999999999999999900000000000"}}},
      {"-18446744073709551617:-18446744073709551615:1", '.', 3,
       {{0, "-18446744073709551617"}, {1, "-18446744073709551616"}, {2, "-18446744073709551615"}}},
      {"18446744073709551615.5:18446744073709551616.5:0.5", ',', 3,
       {{0, "18446744073709551615,5"}, {1, "18446744073709551616"}, {2, "18446744073709551616,5"}}},
      {".000000000000000000000000000001:.000000000000000000000000000003:.000000000000000000000000000002", '.', 2,
       {{0, "0.000000000000000000000000000001"}, {1, "0.000000000000000000000000000003"}}},
      {"-1.5:-0,5:.5", ',', 3, {{0, "-1,5"}, {1, "-1"}, {2, "-0,5"}}},
  };
  for (const StepsRow& row : rows) {
    std::string why;
    const std::optional<cli::DecimalSteps> steps = cli::DecimalSteps::Parse(row.range, &why);
    // Fatal, because the lines below dereference steps; the rows after a refused one are then not
    // run.
    ASSERT_TRUE(steps.has_value()) << row.range << ": " << why;
    EXPECT_EQ(steps->count(), row.count) << row.range;
    for (const auto& [index, text] : row.values) EXPECT_EQ(steps->at(index, row.mark), text) << row.range;
  }
}

TEST(DecimalSteps, RefusesWhatItCannotCountExactly) {
  // In the 0.1 row each part fits by itself, but with the one decimal of STEP the 30 digits of
  // FROM become 31.
  const std::pair<const char*, std::string> rows[] = {
      {"0:18446744073709551615:1", "'0:18446744073709551615:1' has more than 2^64 steps"},
      {"-999999999999999999999999999999:999999999999999999999999999999:1",
       "'-999999999999999999999999999999:999999999999999999999999999999:1' has more than 2^64 steps"},
      {"1000000000000000000000000000000:1:1",
       "FROM '1000000000000000000000000000000' is no plain decimal of at most 30 digits"},
      {"100000000000000000000000000000:100000000000000000000000000000:0.1",
       "'100000000000000000000000000000:100000000000000000000000000000:0.1' needs more than 30 digits once every "
       "part has the most decimals of any"},
      {"1:2:-18446744073709551615", "STEP -18446744073709551615 is not above 0"},
      {"-1:-18446744073709551616:1", "FROM -1 lies above TO -18446744073709551616"},
      {"18446744073709551616:18446744073709551615:1", "FROM 18446744073709551616 lies above TO 18446744073709551615"},
  };
  for (const auto& [range, expected] : rows) {
    std::string why;
    EXPECT_FALSE(cli::DecimalSteps::Parse(range, &why).has_value()) << range;
    EXPECT_EQ(why, expected) << range;
  }
}

}  // namespace
