// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sweep.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cli/decimate.h"
#include "cli/interrupt.h"
#include "cli/output.h"
#include "cli/steps.h"
#include "numtext/error.h"
#include "numtext/text_to_number.h"

namespace cli {

namespace {

// A bar on the terminal's standard error for a sweep that takes more than a
// second; nothing where stderr is no terminal. Drawn again only when the
// percentage moves on, except where the rows go to the same terminal: there
// it is cleared before each row and drawn again after it, so that a row and
// the bar never share a line.
class Progress {
 public:
  explicit Progress(std::uint64_t rows) : rows_(rows), shown_(isatty(STDERR_FILENO) != 0) {
    if (!shown_) return;
    struct stat out {}, err {};
    shared_ = isatty(STDOUT_FILENO) && fstat(STDOUT_FILENO, &out) == 0 && fstat(STDERR_FILENO, &err) == 0 &&
              out.st_rdev == err.st_rdev;
    // Narrower than the terminal, or a wrapped bar could not be drawn over.
    winsize size {};
    if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
      width_ = std::min<std::size_t>(width_, size.ws_col > 9 ? size.ws_col - 9u : 0u);
      shown_ = width_ >= 10;
    }
  }

  // Before a row goes out.
  void clear() {
    if (shared_ && drawn_ >= 0) erase();
  }

  // After the row: done rows of all.
  void update(std::uint64_t done) {
    if (!shown_) return;
    if (!started_) {
      if (done % 4096 != 0 || std::chrono::steady_clock::now() - start_ < std::chrono::seconds(1)) return;
      started_ = true;
    }
    const auto percent = static_cast<int>(100 * done / rows_);
    if (percent == drawn_) return;
    if (shared_) std::cout.flush();
    const auto filled = static_cast<std::size_t>(static_cast<double>(width_) * static_cast<double>(done) /
                                                 static_cast<double>(rows_));
    std::fprintf(stderr, "\r[%s%s] %3d%%", std::string(filled, '#').c_str(),
                 std::string(width_ - filled, ' ').c_str(), percent);
    drawn_ = percent;
  }

  void end() {
    if (drawn_ >= 0) erase();
  }

 private:
  void erase() {
    std::fprintf(stderr, "\r%*s\r", static_cast<int>(width_ + 7), "");
    drawn_ = -1;
  }

  std::uint64_t rows_;
  bool shown_;
  bool shared_ = false;  // the rows go to the bar's terminal
  bool started_ = false;
  std::size_t width_ = 40;
  int drawn_ = -1;  // the percentage on the terminal, -1 when none is
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// A number as a row shows it, with either mark, to draw it: a plain decimal
// of up to 19 digits in one pass, anything else by from_chars.
double Value(const std::string& text) {
  static constexpr double kTens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9,
                                     1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19};
  std::uint64_t digits = 0;
  int count = 0, decimals = -1;
  std::size_t i = text.size() && text[0] == '-' ? 1 : 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9' && count < 19) {
      digits = digits * 10 + static_cast<unsigned>(c - '0');
      ++count;
      if (decimals >= 0) ++decimals;
    } else if ((c == '.' || c == ',') && decimals < 0) {
      decimals = 0;
    } else {
      break;
    }
  }
  if (i == text.size()) {
    const double value = static_cast<double>(digits) / kTens[std::max(decimals, 0)];
    return text.size() && text[0] == '-' ? -value : value;
  }
  char copy[64];
  const std::size_t n = std::min(text.size(), sizeof copy);
  std::replace_copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n), copy, ',', '.');
  double value = 0;
  std::from_chars(copy, copy + n, value);
  return value;
}

// Empty when the plot can be written to file, else why not.
std::string Unwritable(const std::string& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) return "it is a folder";
    if (access(file.c_str(), W_OK) != 0) return std::strerror(errno);
  }
  // The plot is written beside it and moved into place once whole.
  const std::size_t slash = file.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
  if (access(folder.c_str(), W_OK | X_OK) != 0) return folder + ": " + std::strerror(errno);
  return "";
}

// The plot helper, fed with the points of the rows that the plot needs as
// they come; it draws when its input ends. Between divider switches the
// curves are nearly straight, and a column of the plot needs at most four
// points of each, so the helper's work and the plot's size do not grow with
// the rows.
class PlotHelper {
 public:
  static constexpr std::size_t kColumns = 2048;  // about half a pixel each

  PlotHelper(const std::string& file, const std::vector<std::string>& titles, double low, double high)
      : cpu_(low, high, kColumns), pci_(low, high, kColumns), agp_(low, high, kColumns), low_(low),
        scale_(high > low ? static_cast<double>(kColumns) / (high - low) : 0) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("cannot start the plot helper");
    std::vector<std::string> args{Helper(), file};
    args.insert(args.end(), titles.begin(), titles.end());
    helper_ = args[0];
    pid_ = fork();
    if (pid_ == 0) {
      // Ctrl-C reaches the whole process group: the sweep ends its rows and
      // then lets the helper draw them.
      std::signal(SIGINT, SIG_IGN);
      std::signal(SIGTERM, SIG_IGN);
      dup2(fds[0], STDIN_FILENO);
      close(fds[0]);
      close(fds[1]);
      std::vector<char*> argv;
      for (std::string& arg : args) argv.push_back(arg.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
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
    const double x = Value(row[fsbSwept ? 0 : 1]);
    const Point pci{x, Value(row[4])};
    const Point agp{x, Value(row[6])};
    cpu_.add({x, Value(row[2])});
    pci_.add(pci);
    agp_.add(agp);
    // A switch is marked on the curve whose divider switched, once a column.
    const auto column = static_cast<long>(std::floor((x - low_) * scale_));
    if (!pciDivider_.empty() && row[3] != pciDivider_ && column != pciMarked_) {
      send('P', {pci});
      pciMarked_ = column;
    }
    if (!agpDivider_.empty() && row[5] != agpDivider_ && column != agpMarked_) {
      send('A', {agp});
      agpMarked_ = column;
    }
    if (row[3] != pciDivider_) pciDivider_ = row[3];
    if (row[5] != agpDivider_) agpDivider_ = row[5];
    flush();
  }

  // True once the file is written; the helper has said why not.
  bool finish() {
    if (!input_) return status_ == 0;
    cpu_.finish();
    pci_.finish();
    agp_.finish();
    flush();
    std::fclose(input_);
    input_ = nullptr;
    int status = 0;
    waitpid(pid_, &status, 0);
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    if (status_ == 127) std::cerr << "cannot draw the plot: cannot run " << helper_ << '\n';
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

  void flush() {
    send('c', cpu_.take());
    send('p', pci_.take());
    send('a', agp_.take());
  }

  void send(char series, const std::vector<Point>& points) {
    for (const Point& point : points) {
      char line[80];
      char* at = line;
      *at++ = series;
      *at++ = ' ';
      at = std::to_chars(at, line + 38, point.x).ptr;
      *at++ = ' ';
      at = std::to_chars(at, line + 78, point.y).ptr;
      *at++ = '\n';
      std::fwrite(line, 1, static_cast<std::size_t>(at - line), input_);
    }
  }

  Decimator cpu_, pci_, agp_;
  double low_, scale_;
  std::string pciDivider_, agpDivider_;
  long pciMarked_ = -1, agpMarked_ = -1;
  std::string helper_;
  pid_t pid_ = -1;
  FILE* input_ = nullptr;
  int status_ = 0;
};

// A value as typed, with the output's mark.
std::string Shown(std::string text, bool comma) {
  std::replace(text.begin(), text.end(), comma ? '.' : ',', comma ? ',' : '.');
  return text;
}

}  // namespace

int Sweep(const CLI::App* command, const CpuOptions& options, const numtext::Reading& reading, forms::Language tr,
          Style style, const std::string& plotFile) {
  const bool fsbRange = options.input.fsb.find(':') != std::string::npos;
  const bool multiRange = options.input.multi.find(':') != std::string::npos;
  if (fsbRange == multiRange)
    throw CLI::ValidationError("sweep", "needs one range: --fsb FROM:TO:STEP or --multi FROM:TO:STEP");
  std::string why;
  const std::optional<DecimalSteps> steps =
      DecimalSteps::Parse(fsbRange ? options.input.fsb : options.input.multi, &why);
  if (!steps) throw CLI::ValidationError(fsbRange ? "--fsb" : "--multi", why);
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
    if (const std::string unwritable = Unwritable(plotFile); !unwritable.empty()) {
      std::cerr << "cannot write " << plotFile << ": " << unwritable << '\n';
      return 1;
    }
    const bool comma = reading.comma;
    const auto text = [&](std::string_view english, std::string_view german) { return std::string(tr(english, german)); };
    const std::string title =
        fsbRange ? (input.multi.empty()
                        ? text("FSB sweep at a processor clock of ", "FSB-Verlauf bei einem Prozessortakt von ") +
                              Shown(input.clock, comma) + " MHz"
                        : text("FSB sweep at multiplier ", "FSB-Verlauf bei Multiplikator ") + Shown(input.multi, comma))
                 : text("Multiplier sweep at an FSB of ", "Multiplikator-Verlauf bei einem FSB von ") +
                       Shown(input.fsb, comma) + " MHz";
    plot = std::make_unique<PlotHelper>(
        plotFile,
        std::vector<std::string>{title, comma ? "de" : "en",
                                 fsbRange ? text("FSB (MHz)", "FSB (MHz)") : text("multiplier", "Multiplikator"),
                                 text("processor clock (MHz)", "Prozessortakt (MHz)"),
                                 text("bus clocks (MHz)", "Bustakte (MHz)"), "CPU", "PCI", "AGP",
                                 text("nominal", "Nennwert"), text("above nominal", "über Nennwert"),
                                 text("divider switch", "Teilerwechsel")},
        Value(steps->at(0, '.')), Value(steps->at(steps->count() - 1, '.')));
  }
  CatchInterrupts();
  RowWriter writer(std::cout, style, SweepKeys(), names, std::vector<std::size_t>(names.size(), 8));
  Progress progress(steps->count());
  for (std::uint64_t i = 0; i < steps->count() && !Interrupted(); ++i) {
    swept = steps->at(i, reading.comma ? ',' : '.');
    try {
      const SweepTexts row = SweepRow(input, quiet, dividers);
      progress.clear();
      writer.row(row);
      if (plot) plot->add(row, fsbRange);
    } catch (const numtext::Error& error) {
      progress.end();
      writer.finish();
      std::cerr << tr("row ", "Zeile ") << i + 1 << " (" << swept << "): " << numtext::ReportText(error.what()) << '\n';
      return 1;
    }
    progress.update(i + 1);
  }
  progress.end();
  writer.finish();
  const bool drawn = !plot || plot->finish();
  if (Interrupted()) EndBy(Interrupted());
  return drawn ? 0 : 1;
}

}  // namespace cli
