// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/report.h"

#include <cstdio>

#include "startup/stats.h"

namespace bench {

namespace {

// Prints a table of time and memory spreads, with a row for each program that has samples, then
// compares the first program's medians with those of the others. Printing a row also yields its
// two medians, which the ratios below the table reuse, so the rows have to come first. A missed
// target changes only the printed text, as nothing is returned.
struct Medians {
  double ms;
  double mib;
};

Medians PrintRow(const Results& r) {
  std::vector<double> ms, mib;
  for (const Sample& s : r.samples) {
    ms.push_back(s.milliseconds);
    mib.push_back(s.maxRssMiB);
  }
  // Summarise needs at least one value, so PrintRow may be called only for a program that has
  // samples.
  const Spread t = Summarise(ms);
  const Spread m = Summarise(mib);
  std::printf("%-14s %4zu  %7.1f  %7.1f  %7.1f  %7.1f    %6.1f  %6.1f  %6.1f\n", r.name.c_str(),
              r.samples.size(), t.median, t.min, t.max, t.q3 - t.q1, m.median, m.min, m.max);
  return {t.median, m.median};
}

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

}  // namespace

void PrintReport(const std::vector<Results>& results, const std::string& heading) {
  std::printf("%s\n", heading.c_str());
  std::printf("%-14s %4s  %7s  %7s  %7s  %7s    %6s  %6s  %6s\n", "program", "runs", "ms med",
              "min", "max", "IQR", "MiB med", "min", "max");
  // Both vectors keep the indexes of results. A program without samples keeps an unset entry, and
  // measured must be checked before its medians are divided.
  std::vector<Medians> medians(results.size());
  std::vector<bool> measured(results.size());
  for (std::size_t i = 0; i < results.size(); ++i) {
    measured[i] = !results[i].samples.empty();
    if (measured[i]) medians[i] = PrintRow(results[i]);
    // A program that failed after some good runs gets both its row and this line.
    if (!results[i].failure.empty())
      std::printf("%-14s %s: %s\n", results[i].name.c_str(), measured[i] ? "given up" : "not measured",
                  results[i].failure.c_str());
  }
  // Each ratio has the first program's median on top, so without it there is nothing to compare.
  // results must hold at least one entry.
  if (!measured[0]) return;

  std::printf("\nratio of medians          time   max RSS   target\n");
  const auto ratio = [&](std::size_t other) {
    const double time = medians[0].ms / medians[other].ms;
    const double memory = medians[0].mib / medians[other].mib;
    std::printf("%s / %-12s %5.2f   %5.2f     ", results[0].name.c_str(), results[other].name.c_str(),
                time, memory);
    return std::pair{time, memory};
  };
  if (measured.size() > 1 && measured[1]) {
    const auto [time, memory] = ratio(1);
    // The bounds are inclusive: 210 ms against 200 ms is 1.05 and still met.
    std::printf("time <= 1.05: %s, memory <= 1.05: %s\n", Verdict(time <= 1.05), Verdict(memory <= 1.05));
  }
  for (std::size_t i = 2; i < results.size(); ++i) {
    if (!measured[i]) continue;
    const double time = ratio(i).first;
    std::printf("faster to a mapped window (time < 1): %s\n", Verdict(time < 1.0));
  }
}

}  // namespace bench
