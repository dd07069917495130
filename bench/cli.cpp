// SPDX-License-Identifier: GPL-3.0-or-later
// quirvantor-cli's speed: a sweep of 10,000,001 rows to CSV on /dev/null
// against a plain loop that formats the same kind of doubles with
// std::to_chars and writes them alike, with the peak memory of short and long
// sweeps, and the same sweep with its plot; and the start-up of one value
// against a program that prints a line, beside a program that only reads the
// system's mark through Qt Core.
//   bench_cli CLI HELLO SYSTEM_MARK [RUNS]
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <sys/wait.h>
#include <vector>

#include "tools/xsession/launch.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
  double seconds;
  long peakKilobytes;
};

// The program with its output on /dev/null: wall time and peak memory.
Run Measure(const std::vector<std::string>& args) {
  const auto start = Clock::now();
  const pid_t pid = xsession::Spawn(args, xsession::EnvironmentWith({}), true);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  return {std::chrono::duration<double>(Clock::now() - start).count(), usage.ru_maxrss};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The same rows' worth of numbers, written as CSV with to_chars.
double PlainLoop(long rows) {
  FILE* out = std::fopen("/dev/null", "w");
  const auto start = Clock::now();
  char line[256];
  for (long i = 0; i < rows; ++i) {
    const double fsb = static_cast<double>(10'000'000 + i) / 100'000;
    const double values[] = {fsb, 10, fsb * 10, fsb / 4, fsb / 2};
    char* at = line;
    for (const double value : values) {
      at = std::to_chars(at, line + sizeof line, value).ptr;
      *at++ = ',';
    }
    at = std::copy_n("1/4,1/2,,PCI AGP\n", 17, at);
    std::fwrite(line, 1, static_cast<std::size_t>(at - line), out);
  }
  std::fclose(out);
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: bench_cli CLI HELLO SYSTEM_MARK [RUNS]\n", stderr);
    return 2;
  }
  const std::string cli = argv[1];
  const std::string hello = argv[2];
  const std::string systemMark = argv[3];
  const int runs = argc > 4 ? std::atoi(argv[4]) : 20;

  const auto sweep = [&](const char* range) {
    return Measure({cli, "--format", "csv", "sweep", "--fsb", range, "--multi", "10"});
  };
  const Run big = sweep("100:200:0.00001");
  const Run small = sweep("100:200:0.001");
  const double loop = PlainLoop(10'000'001);
  std::printf("sweep --fsb 100:200:0.00001 (10,000,001 rows) to CSV on /dev/null: %.2f s, plain to_chars loop "
              "%.2f s: %.2fx\n",
              big.seconds, loop, big.seconds / loop);
  std::printf("peak memory: %ld KiB for 10,000,001 rows, %ld KiB for 100,001 rows\n", big.peakKilobytes,
              small.peakKilobytes);
  // The same sweep with its plot: the rows still all on /dev/null.
  char folder[] = "/tmp/bench_cli_XXXXXX";
  if (mkdtemp(folder)) {
    const std::string plot = std::string(folder) + "/sweep.svg";
    const Run drawn = Measure({cli, "--format", "csv", "sweep", "--fsb", "100:200:0.00001", "--multi", "10", "--plot", plot});
    struct stat file {};
    stat(plot.c_str(), &file);
    std::printf("the same sweep with --plot to SVG: %.2f s: %.2fx the sweep to CSV; the plot %lld bytes\n", drawn.seconds,
                drawn.seconds / big.seconds, static_cast<long long>(file.st_size));
    std::remove(plot.c_str());
    rmdir(folder);
  }

  // Taken in turns, so that a change in the machine's load meets all three.
  std::vector<double> ours, yardstick, floor;
  for (int i = 0; i < runs; ++i) {
    ours.push_back(Measure({cli, "ram", "6"}).seconds);
    yardstick.push_back(Measure({hello}).seconds);
    floor.push_back(Measure({systemMark}).seconds);
  }
  const double line = Median(yardstick);
  std::printf("start-up, ram 6: %.2f ms, a program printing one line: %.2f ms: %.2fx (medians of %d)\n",
              1000 * Median(ours), 1000 * line, Median(ours) / line, runs);
  std::printf("  a program that only reads the system's mark through Qt Core: %.2f ms: %.2fx\n",
              1000 * Median(floor), Median(floor) / line);
  return 0;
}
