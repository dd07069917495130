// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed samples: 10^5 cases of each operation and of the reading from one
// seed, the fuzz corpus's number texts, and their results as block hashes,
// computed here or as recorded on the x87.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "operations.h"
#include "readings.h"

namespace differential {

inline constexpr int kSampleSize = 100000;

std::vector<Case> CasesOf(const Operation& operation);
std::vector<DecimalCase> DecimalSample();

struct Sample {
  std::string name;
  std::vector<std::uint64_t> hashes;
  friend bool operator==(const Sample&, const Sample&) = default;
};

inline constexpr const char* kReading = "reading";
inline constexpr const char* kCorpusReading = "reading the corpus";

// Every operation's sample, then the reading's and the corpus's.
std::vector<Sample> SoftSamples(const std::filesystem::path& corpus);
#ifdef DIFFERENTIAL_HAS_X87
std::vector<Sample> X87Samples(const std::filesystem::path& corpus);
#endif
// As the x87 computed them when recorded.inc was last made.
std::vector<Sample> RecordedSamples();

}  // namespace differential
