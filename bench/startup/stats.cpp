// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/stats.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace bench {

namespace {
// Linear interpolation between the closest ranks; values is sorted.
double Quantile(const std::vector<double>& values, double q) {
  // For 10, 20, 30, 40 and q = 0.25 the position is 0.75, which gives 10 + 10 * 0.75 = 17.5. An
  // empty vector would wrap size() - 1.
  const double position = q * static_cast<double>(values.size() - 1);
  const auto below = static_cast<std::size_t>(std::floor(position));
  // Keeps the upper index inside the vector for a single value or q = 1.
  const std::size_t above = std::min(below + 1, values.size() - 1);
  const double fraction = position - static_cast<double>(below);
  return values[below] + (values[above] - values[below]) * fraction;
}
}  // namespace

// Sorts its own copy, so the caller's order stays; front and back are then the extremes.
Spread Summarise(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return {Quantile(values, 0.5), values.front(), values.back(), Quantile(values, 0.25),
          Quantile(values, 0.75)};
}

}  // namespace bench
