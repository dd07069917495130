// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/measure.h"

#include <sys/wait.h>
#include <thread>

namespace bench {

namespace {
std::string Ending(int status) {
  if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "was killed by signal " + std::to_string(WTERMSIG(status));
  return "ended";
}
}  // namespace

Outcome MeasureOnce(const Program& program, MapWatch& watch, const Settings& settings) {
  // Before the clock starts, so that a window mapped by the previous program is not taken for this
  // one's and the round trip is not timed.
  watch.drain();
  const Clock::time_point start = Clock::now();
  const pid_t pid = Spawn(program.argv, settings.environment, true);
  if (pid < 0) return {std::nullopt, "could not be started (fork failed)"};

  rusage usage{};
  int status = 0;
  bool ended = false;
  // Once the program has been reaped, ended stays true and Reaped is not called again for that
  // pid. The successful call also supplies usage and status.
  const auto gone = [&] { return ended = ended || Reaped(pid, usage, status); };
  const auto mapped = watch.waitForMap(start + Seconds(settings.mapTimeoutSeconds), gone);
  if (mapped) {
    // Lets memory use grow past the first window before the peak is read; the wait stops early if
    // the program ends by itself.
    const Clock::time_point settled = Clock::now() + Seconds(settings.settleSeconds);
    while (Clock::now() < settled && !gone()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // A program that has already ended was reaped by gone(), which left its usage here.
  if (!ended) usage = Terminate(pid, settings.graceSeconds);

  if (!mapped) {
    // status holds a real exit status just when gone() saw the end, so ended is tested first.
    if (ended) return {std::nullopt, Ending(status) + " before mapping a window"};
    return {std::nullopt, "mapped no window within " +
                              std::to_string(static_cast<int>(settings.mapTimeoutSeconds)) + " s"};
  }
  const double ms = std::chrono::duration<double, std::milli>(*mapped - start).count();
  // ru_maxrss is in KiB on Linux.
  return {Sample{ms, static_cast<double>(usage.ru_maxrss) / 1024.0}, {}};
}

}  // namespace bench
