// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/xsession/launch.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace xsession {

namespace {
std::vector<char*> Pointers(const std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (const std::string& s : strings) pointers.push_back(const_cast<char*>(s.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

std::string NameOf(const std::string& assignment) { return assignment.substr(0, assignment.find('=')); }
}  // namespace

void SilenceOutput() {
  const int null = open("/dev/null", O_RDWR);
  if (null < 0) return;
  dup2(null, STDIN_FILENO);
  dup2(null, STDOUT_FILENO);
  dup2(null, STDERR_FILENO);
  close(null);
}

pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
            bool silent) {
  // Built before the fork: the child must not allocate.
  std::vector<char*> args = Pointers(argv);
  std::vector<char*> env = Pointers(environment);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    // A caller stopped by a signal leaves no server or program behind.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(1);
    // A group of its own, so that helpers it starts end with it.
    setpgid(0, 0);
    if (silent) SilenceOutput();
    execvpe(args[0], args.data(), env.data());
    _exit(127);
  }
  if (pid > 0) setpgid(pid, pid);  // either side may come first
  return pid;
}

bool Reaped(pid_t pid, rusage& usage, int& status) { return wait4(pid, &status, WNOHANG, &usage) == pid; }

rusage Terminate(pid_t pid, double graceSeconds) {
  rusage usage{};
  int status = 0;
  kill(-pid, SIGTERM);
  bool reaped = false;
  const auto deadline = Clock::now() + Seconds(graceSeconds);
  while (!reaped && Clock::now() < deadline) {
    reaped = Reaped(pid, usage, status);
    if (!reaped) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Also whatever of the group outlived the process itself.
  kill(-pid, SIGKILL);
  if (!reaped) wait4(pid, &status, 0, &usage);
  return usage;
}

std::string MakeTemporaryFolder(const std::string& name) {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/" + name + "-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no folder could be made for " + pattern);
  return pattern;  // mkdtemp makes it 0700
}

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry; ++entry) {
    const std::string assignment = *entry;
    const bool changed = std::any_of(changes.begin(), changes.end(), [&](const std::string& c) {
      return NameOf(c) == NameOf(assignment);
    });
    if (!changed) result.push_back(assignment);
  }
  for (const std::string& c : changes)
    if (c.find('=') != std::string::npos) result.push_back(c);
  return result;
}

}  // namespace xsession
