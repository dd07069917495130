// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "startup/measure.h"

namespace bench {

struct Results {
  std::string name;
  std::vector<Sample> samples;
  std::string failure;  // set when the program was given up
};

// results[0] is the program, results[1] the bare window, the rest its peers.
// Targets are printed with the figures, never enforced; the heading says
// how the programs were started.
void PrintReport(const std::vector<Results>& results, const std::string& heading);

}  // namespace bench
