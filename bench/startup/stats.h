// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

namespace bench {

// Median and spread of a set of runs; a start-up time has a long tail (page
// cache, scheduler), so the median is the figure and min/max show the tail.
struct Spread {
  double median = 0;
  double min = 0;
  double max = 0;
  double q1 = 0;
  double q3 = 0;
};

// values must not be empty.
Spread Summarise(std::vector<double> values);

}  // namespace bench
