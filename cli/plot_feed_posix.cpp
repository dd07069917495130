// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <stdexcept>

#include "cli/decimate.h"
#include "cli/plot_feed.h"

namespace cli {

namespace {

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
class PlotHelper : public PlotFeed {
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
  ~PlotHelper() override { finish(); }

  void add(const SweepTexts& row, bool fsbSwept) override {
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

  bool finish() override {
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

}  // namespace

std::unique_ptr<PlotFeed> StartPlot(const std::string& file, const std::vector<std::string>& titles,
                                    const std::string& low, const std::string& high) {
  if (const std::string unwritable = Unwritable(file); !unwritable.empty())
    throw std::runtime_error("cannot write " + file + ": " + unwritable);
  return std::make_unique<PlotHelper>(file, titles, Value(low), Value(high));
}

}  // namespace cli
