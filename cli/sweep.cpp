// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sweep.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <stdexcept>
#ifdef _WIN32
#include <io.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "cli/output.h"
#include "cli/steps.h"
#include "numtext/error.h"
#include "numtext/text_to_number.h"

namespace cli {

namespace {

// A bar on the terminal's standard error for a sweep that takes more than a
// second; nothing where stderr is no terminal. Drawn again only when the
// percentage moves on.
class Progress {
 public:
#ifdef _WIN32
  explicit Progress(std::uint64_t rows) : rows_(rows), shown_(_isatty(_fileno(stderr)) != 0) {}
#else
  explicit Progress(std::uint64_t rows) : rows_(rows), shown_(isatty(STDERR_FILENO) != 0) {}
#endif

  void update(std::uint64_t done) {
    if (!shown_ || done % 4096 != 0) return;
    const auto percent = static_cast<int>(100 * done / rows_);
    if (percent == drawn_) return;
    if (std::chrono::steady_clock::now() - start_ < std::chrono::seconds(1)) return;
    const auto filled = static_cast<std::size_t>(40 * done / rows_);
    std::fprintf(stderr, "\r[%-40s] %3d%%", std::string(filled, '#').c_str(), percent);
    drawn_ = percent;
  }

  void end() {
    if (drawn_ >= 0) std::fprintf(stderr, "\r%48s\r", "");
  }

 private:
  std::uint64_t rows_;
  bool shown_;
  int drawn_ = -1;  // the percentage on the terminal, -1 before the first
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

#ifdef _WIN32
// No plots on Windows: --plot is a usage error there.
class PlotHelper {
 public:
  PlotHelper(const std::string&, const std::vector<std::string>&) {}
  void add(const SweepTexts&, bool) {}
  bool finish() { return false; }
};
#else
// The plot helper, fed with the rows as they come; it draws when its input ends.
class PlotHelper {
 public:
  PlotHelper(const std::string& file, const std::vector<std::string>& titles) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("cannot start the plot helper");
    std::vector<std::string> args{Helper(), file};
    args.insert(args.end(), titles.begin(), titles.end());
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[0], STDIN_FILENO);
      close(fds[0]);
      close(fds[1]);
      std::vector<char*> argv;
      for (std::string& arg : args) argv.push_back(arg.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      std::fprintf(stderr, "cannot run %s\n", argv[0]);
      // Read the rows all the same: the sweep goes on, and a write into a
      // pipe nobody reads would end it by SIGPIPE.
      char rows[4096];
      while (read(STDIN_FILENO, rows, sizeof rows) > 0) {
      }
      _exit(127);
    }
    close(fds[0]);
    input_ = fdopen(fds[1], "w");
  }
  PlotHelper(const PlotHelper&) = delete;
  PlotHelper& operator=(const PlotHelper&) = delete;
  ~PlotHelper() { finish(); }

  void add(const SweepTexts& row, bool fsbSwept) {
    const auto dot = [](std::string text) {
      std::replace(text.begin(), text.end(), ',', '.');
      return text;
    };
    std::fprintf(input_, "%s %s %s %s %s %s\n", dot(row[fsbSwept ? 0 : 1]).c_str(), dot(row[2]).c_str(),
                 dot(row[4]).c_str(), dot(row[6]).c_str(), row[3].c_str(), row[5].c_str());
  }

  // True once the file is written.
  bool finish() {
    if (!input_) return status_ == 0;
    std::fclose(input_);
    input_ = nullptr;
    int status = 0;
    waitpid(pid_, &status, 0);
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    return status_ == 0;
  }

 private:
  // Beside this program in the build, in libexec once installed.
  static std::string Helper() {
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    const std::string dir = length > 0 ? std::string(self, static_cast<std::size_t>(length)) : std::string();
    const std::string base = dir.substr(0, dir.rfind('/'));
    const std::string beside = base + "/quirvantor-plot";
    if (access(beside.c_str(), X_OK) == 0) return beside;
    return base + "/../libexec/quirvantor/quirvantor-plot";
  }

  pid_t pid_ = -1;
  FILE* input_ = nullptr;
  int status_ = 0;
};
#endif

}  // namespace

int Sweep(const CLI::App* command, const CpuOptions& options, const numtext::Reading& reading, forms::Language tr,
          Format format, const std::string& plotFile) {
  const bool fsbRange = options.input.fsb.find(':') != std::string::npos;
  const bool multiRange = options.input.multi.find(':') != std::string::npos;
  if (fsbRange == multiRange)
    throw CLI::ValidationError("sweep", "needs one range: --fsb FROM:TO:STEP or --multi FROM:TO:STEP");
  const std::optional<DecimalSteps> steps =
      DecimalSteps::Parse(fsbRange ? options.input.fsb : options.input.multi);
  if (!steps) throw CLI::ValidationError(fsbRange ? "--fsb" : "--multi", "FROM:TO:STEP with STEP > 0 and FROM <= TO");
  CpuInput input = CpuInputOf(command, options, reading.comma);
  std::string& swept = fsbRange ? input.fsb : input.multi;

  // Every row reads the same texts: each that has two marks warns once, and
  // the rows are read without warning.
  const calc::ReadSettings dividers = calc::ReadAhead(input.dividers, reading);
  std::vector<std::string> fixed{fsbRange ? input.multi : input.fsb};
  if (input.multi.empty()) fixed.push_back(input.clock);
  if (!input.vcore.empty()) fixed.push_back(input.vcore);
  for (const std::string& text : fixed)
    if (numtext::HasTooManySeparators(text) && reading.warning) reading.warning(numtext::kTooManySeparators);
  const numtext::Reading quiet{reading.comma, reading.systemMark, {}};

  const std::vector<std::string> names = SweepNames(tr);
  std::unique_ptr<PlotHelper> plot;
  if (!plotFile.empty()) {
    const auto text = [&](std::string_view english, std::string_view german) { return std::string(tr(english, german)); };
    plot = std::make_unique<PlotHelper>(
        plotFile, std::vector<std::string>{fsbRange ? text("FSB (MHz)", "FSB (MHz)") : text("multiplier", "Multiplikator"),
                                           text("processor clock (MHz)", "Prozessortakt (MHz)"),
                                           text("bus clocks (MHz)", "Bustakte (MHz)"), "CPU", "PCI", "AGP",
                                           text("nominal", "Nennwert"), text("above nominal", "über Nennwert"),
                                           text("divider switch", "Teilerwechsel")});
  }
  RowWriter writer(std::cout, format, reading.comma, names, std::vector<std::size_t>(names.size(), 8));
  Progress progress(steps->count());
  for (std::uint64_t i = 0; i < steps->count(); ++i) {
    swept = steps->at(i, reading.comma ? ',' : '.');
    try {
      const SweepTexts row = SweepRow(input, quiet, dividers);
      writer.row(row);
      if (plot) plot->add(row, fsbRange);
    } catch (const numtext::Error& error) {
      writer.finish();
      progress.end();
      std::cerr << tr("row ", "Zeile ") << i + 1 << " (" << swept << "): " << numtext::ReportText(error.what()) << '\n';
      return 1;
    }
    progress.update(i + 1);
  }
  writer.finish();
  progress.end();
  if (plot && !plot->finish()) {
    std::cerr << "cannot draw " << plotFile << '\n';
    return 1;
  }
  return 0;
}

}  // namespace cli
