// SPDX-License-Identifier: GPL-3.0-or-later
// Handler latency and number-text conversions, headless:
//   bench_latency [--benchmark_...]
// Without --benchmark_repetitions every benchmark runs 5 times and reports
// its median. The targets are printed after the figures, never enforced.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string_view>
#include <vector>

#include "latency/conversions.h"
#include "latency/handlers.h"
#include "latency/medians.h"
#include "latency/windows.h"

namespace {

using bench::MedianReporter;

// The 20 us and 3x in the printed lines are written out by hand, so a change to either constant
// needs the same change there.
constexpr double kHandlerTargetNs = 20'000;
constexpr double kConversionTargetRatio = 3;

// Copies the arguments and adds the defaults when no repetitions were asked for. With no options
// at all the result is the program name, the two defaults and a null, four entries, of which main
// counts three.
std::vector<char*> WithDefaults(int argc, char** argv) {
  // Static because the returned vector holds pointers to these arrays after the function has
  // ended.
  static char repetitions[] = "--benchmark_repetitions=5";
  static char aggregates[] = "--benchmark_report_aggregates_only=true";
  std::vector<char*> args(argv, argv + argc);
  bool repeated = false;
  for (int i = 1; i < argc; ++i)
    repeated = repeated || std::string_view(argv[i]).starts_with("--benchmark_repetitions");
  if (!repeated) args.insert(args.end(), {repetitions, aggregates});
  args.push_back(nullptr);
  return args;
}

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

void PrintHandlerTargets(const MedianReporter& reporter, const std::vector<std::string>& names) {
  std::printf("\nTargets (medians of real time)\n");
  for (const std::string& name : names) {
    // A name can have a median and also be marked as failed, if just some repetitions failed; the
    // failure wins and no verdict is printed.
    const auto ns = reporter.nanoseconds(name);
    if (reporter.failed(name)) std::printf("%-26s failed\n", name.c_str());
    if (!ns || reporter.failed(name)) continue;  // failed, or left out by --benchmark_filter
    std::printf("%-26s %8.2f us     target < 20 us   %s\n", name.c_str(), *ns / 1000,
                Verdict(*ns < kHandlerTargetNs));
  }
}

void PrintConversionTargets(const MedianReporter& reporter,
                            const std::vector<std::pair<std::string, std::string>>& pairs) {
  for (const auto& [ours, standard] : pairs) {
    const auto a = reporter.nanoseconds(ours);
    const auto b = reporter.nanoseconds(standard);
    if (!a || !b) continue;
    const double ratio = *a / *b;
    // The + 5 skips the "text/" prefix, so standard names must start with it. Medians of 500 ns
    // and 200 ns print as 100 and 40 ns per text, 2.50x, met.
    std::printf("%-18s / %-13s %6.1f ns / %5.1f ns per text = %4.2fx   target <= 3x   %s\n", ours.c_str(),
                standard.c_str() + 5, *a / bench::kTextsPerIteration, *b / bench::kTextsPerIteration, ratio,
                Verdict(ratio <= kConversionTargetRatio));
  }
}

}  // namespace

int main(int argc, char** argv) try {
  // Must come before the QApplication, which picks its platform plugin when it is constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // QApplication keeps a reference to this count, so it has to live as long as app does.
  int qtArgc = 1;  // the benchmark's options are not Qt's
  QApplication app(qtArgc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));

  // Widgets need a living QApplication, so this is created after app and destroyed before it. The
  // registered handlers keep a reference to it.
  bench::Windows windows;
  const std::vector<std::string> handlers = bench::RegisterHandlerBenchmarks(windows);
  const auto conversions = bench::RegisterConversionBenchmarks();

  std::vector<char*> args = WithDefaults(argc, argv);
  // Leaves out the closing null. Initialize then removes the options it knows and lowers the
  // count, so whatever remains is reported as unrecognised and ends the program with 2.
  int count = static_cast<int>(args.size()) - 1;
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintHandlerTargets(reporter, handlers);
  PrintConversionTargets(reporter, conversions);
  benchmark::Shutdown();
  return 0;
} catch (const std::exception& e) {
  std::fprintf(stderr, "bench_latency: %s\n", e.what());
  return 1;
}
