// SPDX-License-Identifier: GPL-3.0-or-later
#include "latency/medians.h"

#include <unistd.h>

namespace bench {

MedianReporter::MedianReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

void MedianReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // The registered name without an aggregate's "_median" ending, so that lookups by registered
    // name succeed.
    const std::string& name = run.run_name.function_name;
    if (run.error_occurred) {
      failed_.insert(name);
      continue;
    }
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    // With repetitions the single runs are passed over and the median row supplies the figure.
    const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
    // The time comes in the benchmark's own unit: 12.5 us gives 12.5 * 1e9 / 1e6 = 12500 ns.
    if (median || single)
      nanoseconds_[name] = run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
  }
}

std::optional<double> MedianReporter::nanoseconds(const std::string& name) const {
  const auto found = nanoseconds_.find(name);
  if (found == nanoseconds_.end()) return std::nullopt;
  return found->second;
}

}  // namespace bench
