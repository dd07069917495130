// SPDX-License-Identifier: GPL-3.0-or-later
// The steps' 128-bit integer at the edges of its halves: carries and borrows
// between them, negative values, and the largest values the steps form.
// Expected values as halves, so that none comes from the code under test.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "cli/int128.h"

namespace cli {

// Runs tables of operands through Int128's operators and Divide and compares each result whole
// with a value written as two halves. A pair stands for high × 2^64 + low, with the high half
// signed and the low half unsigned, so -1 is (-1, UINT64_MAX) and -2^64 is (-1, 0). gtest finds
// PrintTo by argument-dependent lookup, so it has to stay in namespace cli; it prints a failing
// value as the halves the tables use.
void PrintTo(const Int128& value, std::ostream* out) {
  *out << value.high() << ":0x" << std::hex << value.low() << std::dec;
}

}  // namespace cli

namespace {

using cli::Int128;

constexpr Int128 H(std::int64_t high, std::uint64_t low) { return Int128::FromHalves(high, low); }

constexpr Int128 kTwoTo64 = H(1, 0);
constexpr Int128 kMax = H(INT64_MAX, UINT64_MAX);                        // 2^127 - 1
constexpr Int128 kE30 = H(54210108624, 0x4674edea40000000);               // 10^30
constexpr Int128 kE30Less1 = H(54210108624, 0x4674edea3fffffff);          // 30 nines
// Negating inverts both halves and adds 1: the low half 0x4674edea40000000 becomes
// 0xb98b1215c0000000 without a carry, so the high half is just the inverse of 54210108624,
// -54210108625.
constexpr Int128 kMinusE30 = H(-54210108625, 0xb98b1215c0000000);         // -10^30
constexpr Int128 kTwoE30 = H(108420217248, 0x8ce9dbd480000000);           // 2 × 10^30
constexpr Int128 kMinusTwoE30 = H(-108420217249, 0x7316242b80000000);     // -2 × 10^30

struct Row {
  const char* name;
  Int128 a;
  Int128 b;
  Int128 expected;
};

TEST(Int128, AddsAndSubtractsAcrossTheHalves) {
  // In "-1 + 1" the low halves wrap to 0 and the carry lifts the high half from -1 to 0. Doubling
  // 10^30 is the row without a carry.
  const Row sums[] = {
      {"carry into the high half", Int128::Unsigned(UINT64_MAX), 1, kTwoTo64},
      {"a negative addend borrows from it", kTwoTo64, -1, Int128::Unsigned(UINT64_MAX)},
      {"-1 + 1", -1, 1, 0},
      {"-2^64 + (2^64 - 1)", H(-1, 0), Int128::Unsigned(UINT64_MAX), -1},
      {"10^30 + 10^30", kE30, kE30, kTwoE30},
      {"10^30 + -10^30", kE30, kMinusE30, 0},
  };
  for (const Row& row : sums) EXPECT_EQ(row.a + row.b, row.expected) << row.name;
  const Row differences[] = {
      {"borrow from the high half", kTwoTo64, 1, Int128::Unsigned(UINT64_MAX)},
      {"0 - 1", 0, 1, H(-1, UINT64_MAX)},
      {"-10^30 - 10^30", kMinusE30, kE30, kMinusTwoE30},
      {"30 nines - -10^30", kE30Less1, kMinusE30, H(108420217248, 0x8ce9dbd47fffffff)},
      {"2^64 - -2^64", kTwoTo64, H(-1, 0), H(2, 0)},
  };
  for (const Row& row : differences) EXPECT_EQ(row.a - row.b, row.expected) << row.name;
  // -2^64 is the case where inverting leaves a low half of all ones, so the added 1 carries into
  // the high half: -2 becomes -1. For 0 the carry runs off the top and must leave 0.
  EXPECT_EQ(-kE30, kMinusE30);
  EXPECT_EQ(-kMinusTwoE30, kTwoE30);
  EXPECT_EQ(-kTwoTo64, H(-1, 0));
  EXPECT_EQ(-Int128(0), Int128(0));
}

TEST(Int128, MultipliesModulo2To128) {
  // (2^64 - 1)^2 is 2^128 - 2^65 + 1; modulo 2^128 that leaves -2^65 + 1, the halves (-2, 1).
  const Row products[] = {
      {"every 32-bit piece carries", Int128::Unsigned(UINT64_MAX), Int128::Unsigned(UINT64_MAX), H(-2, 1)},
      {"10^19 × 10^11 reaches into the high half", Int128::Unsigned(10000000000000000000u), 100000000000, kE30},
      {"the last row of 0:30 nines:10^11", Int128::Unsigned(9999999999999999999u), 100000000000,
       H(54210108624, 0x4674edd2f7891800)},
      {"2^63 × 2", Int128::Unsigned(UINT64_C(1) << 63), 2, kTwoTo64},
      {"a high half times a low one", kTwoTo64, 10, H(10, 0)},
      {"negative × positive", -3, kTwoTo64, H(-3, 0)},
      {"positive × negative", kE30, -2, kMinusTwoE30},
      {"negative × negative", kMinusE30, -1, kE30},
  };
  for (const Row& row : products) EXPECT_EQ(row.a * row.b, row.expected) << row.name;
}

TEST(Int128, OrdersSignedValues) {
  // Ascending: any two in this order compare as their places do.
  const Int128 ascending[] = {kMinusTwoE30, H(-1, 0), H(-1, UINT64_MAX - 1), -1, 0, 1,
                              Int128::Unsigned(UINT64_MAX), kTwoTo64, kE30Less1, kE30, kMax};
  for (std::size_t i = 0; i < std::size(ascending); ++i)
    for (std::size_t j = 0; j < std::size(ascending); ++j) {
      EXPECT_EQ(ascending[i] < ascending[j], i < j) << i << " < " << j;
      EXPECT_EQ(ascending[i] == ascending[j], i == j) << i << " == " << j;
    }
}

// Each row must satisfy dividend = quotient × divisor + remainder, with the remainder from 0 to
// below the divisor; 2^64 by 10 gives 1844674407370955161 and leaves 6.
struct DivisionRow {
  const char* name;
  Int128 dividend;
  Int128 divisor;
  Int128 quotient;
  Int128 remainder;
};

TEST(Int128, DividesWithRemainder) {
  const DivisionRow rows[] = {
      {"10^30 / 10", kE30, 10, H(5421010862, 0x6d7217caa0000000), 0},
      {"2^64 / 10: the last digit from the high half", kTwoTo64, 10, Int128::Unsigned(1844674407370955161u), 6},
      {"30 nines / 10^15", kE30Less1, 1000000000000000, 999999999999999, 999999999999999},
      {"(2 × 10^30 - 2) / 3", H(108420217248, 0x8ce9dbd47ffffffe), 3, H(36140072416, 0x2ef89e9c2aaaaaaa), 0},
      {"a divisor of two halves", H(108420217248, 0x8ce9dbd480000005), kE30, 2, 5},
      {"below the divisor", kE30Less1, kE30, 0, kE30Less1},
      {"the largest by 1", kMax, 1, kMax, 0},
      {"the largest by itself less 1", kMax, H(INT64_MAX, UINT64_MAX - 1), 1, 1},
      {"0", 0, 7, 0, 0},
  };
  for (const DivisionRow& row : rows) {
    const cli::Division division = cli::Divide(row.dividend, row.divisor);
    EXPECT_EQ(division.quotient, row.quotient) << row.name;
    EXPECT_EQ(division.remainder, row.remainder) << row.name;
  }
}

}  // namespace
