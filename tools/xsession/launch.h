// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <vector>

namespace xsession {

using Clock = std::chrono::steady_clock;

inline Clock::duration Seconds(double seconds) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// In a forked child: stdout and stderr to /dev/null, so that a program's
// warnings neither mix with the figures nor block on a full pipe.
void SilenceOutput();

// fork and exec into a process group of its own; PATH is searched for
// argv[0]. The child exits with 127 when the exec fails.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
            bool silent);

// True once the process has ended; it is then reaped and usage filled in.
bool Reaped(pid_t pid, rusage& usage, int& status);

// SIGTERM to the process's group, SIGKILL after graceSeconds or once the
// process has ended; reaps the process and returns its usage.
rusage Terminate(pid_t pid, double graceSeconds);

// A new folder, only the user's, named NAME-XXXXXX in TMPDIR (or /tmp):
// everything a test desktop keeps goes where the run that started it looks
// for what it left. Throws when none can be made.
std::string MakeTemporaryFolder(const std::string& name);

// The current environment with these variables replaced ("NAME=value") or
// removed ("NAME").
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes);

}  // namespace xsession
