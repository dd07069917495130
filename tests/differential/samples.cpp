// SPDX-License-Identifier: GPL-3.0-or-later
#include "samples.h"

#include <string_view>

#include "hashes.h"

namespace differential {

namespace {

// The seed of a sample follows its name, so that adding an operation leaves
// the others' cases as they were.
std::uint64_t SeedOf(std::string_view name) {
  // Hashes the bytes as FNV-1a does. The cast matters: a char above 127 would be sign-extended
  // where char is signed, and the seed would then differ between targets. Any change here changes
  // the cases, so the recorded hashes would no longer match.
  std::uint64_t hash = 0xCBF29CE484222325;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3;
  return hash ^ 20261218;
}

template <class Result>
Sample Hashed(const char* name, const std::vector<Case>& cases, Result result) {
  BlockHashes hashes;
  for (const Case& c : cases) hashes.Add(result(c));
  return {name, hashes.Finish()};
}

template <class Reading>
Sample HashedReadings(const char* name, const std::vector<DecimalCase>& decimals, Reading reading) {
  BlockHashes hashes;
  for (const DecimalCase& d : decimals) hashes.Add(reading(d));
  return {name, hashes.Finish()};
}

// The soft and the x87 samples both come from this one function, so names, cases and order agree
// and two lists can be compared with ==; only the step taken from each operation and the reading
// differ.
template <class StepOf, class Reading>
std::vector<Sample> Samples(const std::filesystem::path& corpus, StepOf stepOf, Reading reading) {
  std::vector<Sample> samples;
  for (const Operation& operation : Operations()) {
    const Step step = stepOf(operation);
    samples.push_back(Hashed(operation.name, CasesOf(operation), [&](const Case& c) { return step(c.a, c.b); }));
  }
  samples.push_back(HashedReadings(kReading, DecimalSample(), reading));
  samples.push_back(HashedReadings(kCorpusReading, CorpusDecimals(corpus), reading));
  return samples;
}

}  // namespace

// A fresh generator on each call: the soft and the x87 run get identical cases without sharing
// them. Renaming an operation changes its seed and so its cases.
std::vector<Case> CasesOf(const Operation& operation) {
  Random random(SeedOf(operation.name));
  std::vector<Case> cases;
  cases.reserve(kSampleSize);
  for (int i = 0; i < kSampleSize; ++i) cases.push_back(operation.generate(random));
  return cases;
}

std::vector<DecimalCase> DecimalSample() {
  Random random(SeedOf(kReading));
  std::vector<DecimalCase> decimals;
  decimals.reserve(kSampleSize);
  for (int i = 0; i < kSampleSize; ++i) decimals.push_back(AnyDecimal(random));
  return decimals;
}

std::vector<Sample> SoftSamples(const std::filesystem::path& corpus) {
  return Samples(corpus, [](const Operation& o) { return o.soft; }, SoftReading);
}

#ifdef DIFFERENTIAL_HAS_X87
std::vector<Sample> X87Samples(const std::filesystem::path& corpus) {
  return Samples(corpus, [](const Operation& o) { return o.hardware; }, X87Reading);
}
#endif

// recorded.inc is pasted between the braces: record.cpp prints each sample as {"name", {hashes}}
// with a comma after it, which initializes one Sample.
std::vector<Sample> RecordedSamples() {
  return {
#include "recorded.inc"
  };
}

}  // namespace differential
