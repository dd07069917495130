// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <benchmark/benchmark.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace bench {

// The console output as usual, and each benchmark's median real time kept
// for the targets (the single run's time where there are no repetitions).
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal: scripts/bench output often goes to a file.
  MedianReporter();
  void ReportRuns(const std::vector<Run>& runs) override;

  std::optional<double> nanoseconds(const std::string& name) const;
  bool failed(const std::string& name) const { return failed_.count(name) != 0; }

 private:
  std::map<std::string, double> nanoseconds_;
  std::set<std::string> failed_;
};

}  // namespace bench
