// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up under Wine: how long quirvantor.exe takes from the Wine loader's
// start to its first top-level window mapped on the X server, against a bare
// Win32 program with the same windows and controls, and how much memory the
// program's process peaks at.
//   bench_wine_startup --ours EXE --bare EXE --prefix DIR [--wine LOADER]
//                      [--peer NAME=EXE]... [--runs N] [--warm] [--timeout S]
//                      [--settle-ms MS]
// A peer (another build of the program, say) takes its turn with them.
// The programs take turns. Each start is cold by default: the prefix's
// wineserver and Wine's own processes (services, the desktop, rpcss) are ended
// and waited for before it, outside the time, as when a user starts the
// program with no other Windows program running. With --warm a wineserver
// of the bench's own keeps Wine's processes up between the starts, as when
// another Windows program runs already.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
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
  std::string ours, bare, prefix;
  std::string wine = "/usr/lib/wine/wine64";
  bool warm = false;
  std::vector<std::pair<std::string, std::string>> peers;
};

[[noreturn]] void Usage(const char* problem) {
  std::fprintf(stderr,
               "bench_wine_startup: %s\nusage: bench_wine_startup --ours EXE --bare EXE --prefix DIR "
               "[--wine LOADER] [--peer NAME=EXE]... [--runs N] [--warm] [--timeout S] [--settle-ms MS]\n",
               problem);
  std::exit(2);
}

Options Parse(int argc, char** argv) {
  Options o;
  // A cold Wine start on a loaded machine takes seconds, not the Qt bench's tenths.
  o.settings.mapTimeoutSeconds = 30;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--warm") {
      o.warm = true;
      continue;
    }
    if (i + 1 >= argc) Usage(("missing value after " + arg).c_str());
    const std::string value = argv[++i];
    if (arg == "--ours") o.ours = value;
    else if (arg == "--bare") o.bare = value;
    else if (arg == "--prefix") o.prefix = value;
    else if (arg == "--wine") o.wine = value;
    else if (arg == "--peer" && value.find('=') != std::string::npos)
      o.peers.emplace_back(value.substr(0, value.find('=')), value.substr(value.find('=') + 1));
    else if (arg == "--runs") o.settings.runs = std::max(1, std::atoi(value.c_str()));
    else if (arg == "--timeout") o.settings.mapTimeoutSeconds = std::max(1.0, std::atof(value.c_str()));
    else if (arg == "--settle-ms") o.settings.settleSeconds = std::max(0.0, std::atof(value.c_str()) / 1000);
    else Usage(("unknown option " + arg).c_str());
  }
  if (o.ours.empty() || o.bare.empty() || o.prefix.empty()) Usage("--ours, --bare and --prefix are needed");
  return o;
}

// Runs a helper of Wine's to its end, silently, within a minute.
void RunToEnd(const std::vector<std::string>& command, const std::vector<std::string>& env) {
  const pid_t pid = Spawn(command, env, true);
  if (pid < 0) throw std::runtime_error("cannot start " + command[0]);
  rusage usage{};
  int status = 0;
  const Clock::time_point deadline = Clock::now() + Seconds(60);
  while (!Reaped(pid, usage, status)) {
    if (Clock::now() > deadline) {
      Terminate(pid, 2);
      throw std::runtime_error(command[0] + " " + command.back() + " took over 60 s");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// The prefix's wineserver and every process of it ended, and the server gone.
void EndWine(const std::vector<std::string>& env) {
  RunToEnd({"wineserver", "-k"}, env);
  RunToEnd({"wineserver", "-w"}, env);
}

}  // namespace

int main(int argc, char** argv) try {
  Options o = Parse(argc, argv);
  Xvfb server(10);
  MapWatch watch(server.display());
  // Wine keeps its server's socket in a folder of TMPDIR: the scratch one,
  // so that none is left behind.
  const ScratchFolder folder;
  o.settings.environment =
      EnvironmentWith({"DISPLAY=" + server.display(), "WINEPREFIX=" + o.prefix, "WINEDEBUG=-all",
                       "WINELOADER=" + o.wine, "TMPDIR=" + folder.path, "LANG=C", "LC_ALL", "LANGUAGE",
                       "WAYLAND_DISPLAY", "WINEDLLOVERRIDES", "WINESERVER"});
  const std::vector<std::string>& env = o.settings.environment;
  EndWine(env);
  std::optional<pid_t> holder;
  if (o.warm) holder = Spawn({"wineserver", "-f", "-p"}, env, true);

  std::vector<Program> programs = {{"quirvantor", {o.wine, o.ours}}, {"bare window", {o.wine, o.bare}}};
  for (const auto& [name, exe] : o.peers) programs.push_back({name, {o.wine, exe}});
  std::vector<Results> results;
  for (const Program& p : programs) results.push_back({p.name, {}, {}});
  // One round unrecorded: the first start pays for the page cache, Wine's
  // font cache and, warm, for bringing up Wine's processes.
  for (int round = -1; round < o.settings.runs; ++round) {
    for (std::size_t i = 0; i < programs.size(); ++i) {
      if (!results[i].failure.empty()) continue;
      if (!o.warm) EndWine(env);
      const Outcome outcome = MeasureOnce(programs[i], watch, o.settings);
      if (!outcome.sample) results[i].failure = outcome.failure;
      else if (round >= 0) results[i].samples.push_back(*outcome.sample);
    }
    std::fputc('.', stderr);
  }
  std::fputc('\n', stderr);
  EndWine(env);
  if (holder) Terminate(*holder, 2);
  PrintReport(results, std::string("Start-up under Wine, ") + (o.warm ? "warm" : "cold") +
                           ": the loader's start to the first top-level window mapped (Xvfb " + server.display() +
                           ", no window manager), then the program's max RSS");
  return results[0].samples.empty() || results[1].samples.empty() ? 1 : 0;
} catch (const std::exception& e) {
  std::fprintf(stderr, "bench_wine_startup: %s\n", e.what());
  return 1;
}
