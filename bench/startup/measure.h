// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "startup/map_watch.h"

namespace bench {

struct Program {
  std::string name;
  std::vector<std::string> argv;
};

struct Settings {
  int runs = 10;
  double mapTimeoutSeconds = 10;   // a program that never maps costs at most this
  double settleSeconds = 0.5;      // after the map: first paint and its buffers count too
  double graceSeconds = 2;         // between SIGTERM and SIGKILL
  std::vector<std::string> environment;
};

struct Sample {
  double milliseconds;  // fork to the first top-level map
  double maxRssMiB;     // peak resident memory over the whole run
};

struct Outcome {
  std::optional<Sample> sample;
  std::string failure;  // why there is no sample
};

// One run: start, wait for the map, let it settle, end it, read its usage.
Outcome MeasureOnce(const Program& program, MapWatch& watch, const Settings& settings);

}  // namespace bench
