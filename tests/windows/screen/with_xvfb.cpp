// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a command on a private Xvfb of its own and ends the server after it:
//   with_xvfb COMMAND [ARG...]
// exits as the command did. The server's display is one no other server holds
// (xvfb-run -a could take a number another run had just taken, and the
// command then ran against that run's server).
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "tools/xsession/launch.h"
#include "tools/xsession/xvfb.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: with_xvfb COMMAND [ARG...]\n", stderr);
    return 2;
  }
  try {
    const xsession::Xvfb server(20);
    const std::vector<std::string> command(argv + 1, argv + argc);
    const pid_t pid = xsession::Spawn(command, xsession::EnvironmentWith({"DISPLAY=" + server.display()}), false);
    if (pid < 0) throw std::runtime_error("fork failed");
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) throw std::runtime_error("lost the command");
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "with_xvfb: %s\n", error.what());
    return 1;
  }
}
