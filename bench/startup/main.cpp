// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up benchmark: how long each program takes from fork to its first
// top-level window on the screen, and how much memory it peaks at.
//   bench_startup --ours PATH --bare PATH [--peer NAME=PATH]... [--runs N]
//                 [--timeout S] [--settle-ms MS] [-- COMMAND ARGS...]
// Runs alternate between the programs so that a drift of the machine hits all
// of them alike. COMMAND runs afterwards on the same X server.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include "startup/map_watch.h"
#include "startup/measure.h"
#include "startup/report.h"
#include "startup/scratch.h"
#include "tools/xsession/xvfb.h"

namespace {

using namespace bench;

struct Options {
  Settings settings;
  std::vector<Program> programs;  // ours, bare, peers
  std::vector<std::string> then;
};

[[noreturn]] void Usage(const char* problem) {
  std::fprintf(stderr,
               "bench_startup: %s\nusage: bench_startup --ours PATH --bare PATH [--peer NAME=PATH]... "
               "[--runs N] [--timeout S] [--settle-ms MS] [-- COMMAND ARGS...]\n",
               problem);
  std::exit(2);
}

Options Parse(int argc, char** argv) {
  Options o;
  Program ours{"quirvantor", {}}, bare{"bare window", {}};
  std::vector<Program> peers;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--") {
      o.then.assign(argv + i + 1, argv + argc);
      break;
    }
    if (i + 1 >= argc) Usage(("missing value after " + arg).c_str());
    const std::string value = argv[++i];
    if (arg == "--ours") ours.argv = {value};
    else if (arg == "--bare") bare.argv = {value};
    else if (arg == "--runs") o.settings.runs = std::max(1, std::atoi(value.c_str()));
    else if (arg == "--timeout") o.settings.mapTimeoutSeconds = std::max(1.0, std::atof(value.c_str()));
    else if (arg == "--settle-ms") o.settings.settleSeconds = std::max(0.0, std::atof(value.c_str()) / 1000);
    else if (arg == "--peer" && value.find('=') != std::string::npos)
      peers.push_back({value.substr(0, value.find('=')), {value.substr(value.find('=') + 1)}});
    else Usage(("unknown option " + arg).c_str());
  }
  if (ours.argv.empty() || bare.argv.empty()) Usage("--ours and --bare are needed");
  o.programs = {ours, bare};
  o.programs.insert(o.programs.end(), peers.begin(), peers.end());
  return o;
}

// The environment a user's session gives: an X display, English, a private
// runtime folder; no platform override and no Wayland, so every toolkit
// takes the X server.
std::vector<std::string> ProgramEnvironment(const std::string& display, const std::string& scratch) {
  return EnvironmentWith({"DISPLAY=" + display, "LANG=C", "LC_ALL", "LANGUAGE", "QT_QPA_PLATFORM",
                          "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "GDK_BACKEND",
                          // The peers keep settings; a scratch home keeps the user's out.
                          "XDG_CONFIG_HOME=" + scratch + "/config", "XDG_CACHE_HOME=" + scratch + "/cache",
                          "XDG_DATA_HOME=" + scratch + "/data", "XDG_RUNTIME_DIR=" + scratch});
}

int RunAfterwards(const std::vector<std::string>& command, const std::vector<std::string>& env) {
  std::fflush(stdout);
  const pid_t pid = Spawn(command, env, false);
  rusage usage{};
  int status = 0;
  const Clock::time_point deadline = Clock::now() + Seconds(300);
  while (!Reaped(pid, usage, status)) {
    if (Clock::now() > deadline) {
      std::fprintf(stderr, "bench_startup: %s took over 300 s; stopped\n", command[0].c_str());
      Terminate(pid, 2);
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) try {
  Options o = Parse(argc, argv);
  Xvfb server(10);
  MapWatch watch(server.display());
  const ScratchFolder folder;
  const std::string& scratch = folder.path;
  o.settings.environment = ProgramEnvironment(server.display(), scratch);

  std::vector<Results> results;
  for (const Program& p : o.programs) results.push_back({p.name, {}, {}});
  // One round unrecorded: the first start pays for the page cache and font
  // caches, and shows which programs map at all.
  for (int round = -1; round < o.settings.runs; ++round) {
    for (std::size_t i = 0; i < o.programs.size(); ++i) {
      if (!results[i].failure.empty()) continue;
      const Outcome outcome = MeasureOnce(o.programs[i], watch, o.settings);
      if (!outcome.sample) results[i].failure = outcome.failure;
      else if (round >= 0) results[i].samples.push_back(*outcome.sample);
    }
    std::fputc('.', stderr);
  }
  std::fputc('\n', stderr);
  PrintReport(results, "Start-up: fork to first top-level window mapped (Xvfb " + server.display() +
                           ", 1024x768x24, no window manager), then max RSS");

  int status = results[0].samples.empty() || results[1].samples.empty() ? 1 : 0;
  if (!o.then.empty()) {
    std::printf("\n");
    status |= RunAfterwards(o.then, EnvironmentWith({"DISPLAY=" + server.display(), "LANG=C", "LC_ALL",
                                                     "QT_QPA_PLATFORM", "WAYLAND_DISPLAY",
                                                     "XDG_RUNTIME_DIR=" + scratch}));
  }
  return status;
} catch (const std::exception& e) {
  std::fprintf(stderr, "bench_startup: %s\n", e.what());
  return 1;
}
