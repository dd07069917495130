// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace bench {

// Registers the number-text conversions and the standard library's
// conversions of the same values; returns (ours, standard) name pairs.
std::vector<std::pair<std::string, std::string>> RegisterConversionBenchmarks();

// Texts per iteration of each conversion benchmark.
inline constexpr int kTextsPerIteration = 5;

}  // namespace bench
