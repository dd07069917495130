// SPDX-License-Identifier: GPL-3.0-or-later
// SoftExtended against the x87, bit for bit: each operation the program
// computes in extended on a fixed sample of operands where rounding decides,
// and the reading of decimals. Without an x87 the sample's results are
// compared with those the x87 gave when they were recorded.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "differential/samples.h"
#ifdef DIFFERENTIAL_HAS_X87
#include "numtext/x87_precision.h"
#endif

namespace {

using differential::Bits;
using differential::DecimalCase;

std::string Hex(Bits b) {
  char text[32];
  std::snprintf(text, sizeof text, "%04x:%016" PRIx64, b.signExponent, b.significand);
  return text;
}

// The mismatches of a sample: how many, and the first few in full.
class Mismatches {
 public:
  void Add(const std::string& what) {
    if (++count_ <= 5) shown_ += "\n  " + what;
  }
  int count() const { return count_; }
  std::string shown() const { return shown_; }

 private:
  int count_ = 0;
  std::string shown_;
};

TEST(SoftExtended, ReadsAsInOneStepWhereTheProgramReadsInOne) {
  // Both round the exact value once, so they must agree on every decimal the
  // one step applies to.
  Mismatches mismatches;
  int compared = 0;
  for (const DecimalCase& d : differential::DecimalSample()) {
    Bits oneStep;
    if (!differential::SoftInOneStep(d, oneStep)) continue;
    ++compared;
    const Bits read = differential::SoftReading(d);
    if (read != oneStep && !(read == Bits{} && (oneStep.signExponent & 0x7FFF) == 0)) {
      mismatches.Add(d.digits + "e" + std::to_string(d.exponent) + ": " + Hex(read) + " one step " + Hex(oneStep));
    }
  }
  EXPECT_GT(compared, 10000);
  EXPECT_EQ(mismatches.count(), 0) << mismatches.shown();
}

TEST(SoftExtended, GivesTheResultsRecordedOnTheX87) {
  const std::vector<differential::Sample> soft = differential::SoftSamples(QUIRVANTOR_CORPUS);
  const std::vector<differential::Sample> recorded = differential::RecordedSamples();
  ASSERT_EQ(soft.size(), recorded.size()) << "recorded.inc is not of these samples";
  for (std::size_t i = 0; i < soft.size(); ++i) {
    ASSERT_EQ(soft[i].name, recorded[i].name);
    EXPECT_EQ(soft[i].hashes, recorded[i].hashes) << soft[i].name;
  }
}

#ifdef DIFFERENTIAL_HAS_X87
TEST(SoftExtended, ComputesAsTheX87DoesBitForBit) {
  const numtext::ExtendedPrecision precision;
  for (const differential::Operation& operation : differential::Operations()) {
    Mismatches mismatches;
    for (const differential::Case& c : differential::CasesOf(operation)) {
      const Bits soft = operation.soft(c.a, c.b);
      const Bits x87 = operation.hardware(c.a, c.b);
      if (soft != x87) mismatches.Add(Hex(c.a) + ", " + Hex(c.b) + ": soft " + Hex(soft) + ", x87 " + Hex(x87));
    }
    EXPECT_EQ(mismatches.count(), 0) << operation.name << mismatches.shown();
  }
}

TEST(SoftExtended, ReadsDecimalsAsTheX87DoesBitForBit) {
  const numtext::ExtendedPrecision precision;
  std::vector<DecimalCase> decimals = differential::DecimalSample();
  const std::vector<DecimalCase> corpus = differential::CorpusDecimals(QUIRVANTOR_CORPUS);
  ASSERT_FALSE(corpus.empty());
  decimals.insert(decimals.end(), corpus.begin(), corpus.end());
  Mismatches mismatches;
  for (const DecimalCase& d : decimals) {
    const Bits soft = differential::SoftReading(d), x87 = differential::X87Reading(d);
    if (soft != x87) mismatches.Add(d.digits + "e" + std::to_string(d.exponent) + ": soft " + Hex(soft) + ", x87 " + Hex(x87));
  }
  EXPECT_EQ(mismatches.count(), 0) << mismatches.shown();
}

TEST(SoftExtended, RecordedResultsAreWhatTheX87GivesNow) {
  const numtext::ExtendedPrecision precision;
  EXPECT_EQ(differential::X87Samples(QUIRVANTOR_CORPUS), differential::RecordedSamples())
      << "make tests/differential/recorded.inc anew with record_x87_results";
}
#endif

}  // namespace
