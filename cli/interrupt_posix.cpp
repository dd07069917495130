// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/interrupt.h"

#include <csignal>
#include <cstdlib>
#include <initializer_list>

namespace cli {

namespace {

// A type that a signal handler may write while the program reads it. 0 can stand for none, as no
// signal has that number.
volatile std::sig_atomic_t caught = 0;

void Note(int signal) { caught = signal; }

}  // namespace

void CatchInterrupts() {
  for (const int signal : {SIGINT, SIGTERM}) {
    struct sigaction before {};
    // With no new action given, this only reads the current one.
    sigaction(signal, nullptr, &before);
    if (before.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    // System calls that the signal interrupts are resumed where possible instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
  }
}

int Interrupted() { return caught; }

void EndBy(int signal) {
  // The default action must be back before the raise, or Note() would just note the signal again.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
  // Reached only if the raise did not end the process, for example with the signal blocked; SIGINT
  // then gives 128 + 2 = 130.
  std::_Exit(128 + signal);
}

}  // namespace cli
