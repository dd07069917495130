// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "cli/interrupt.h"

namespace cli {

namespace {

// A console handler takes no argument of ours, so what it shares with the
// sweep lies here. The event plus one: Ctrl-C is event 0; written by the
// handler's thread, which the console starts for each event.
volatile LONG caught = 0;
// Set once the sweep has closed its output.
HANDLE finished = nullptr;

// The handler's thread ends the program, not the sweep's: ending it from the
// sweep's thread killed the handler's wherever it was, and under Wine, now
// and then, while it held a lock that the exit then waited for until the
// wineserver killed the process (status lost, output too when that was
// still to be flushed). The sweep's thread waits in a plain wait meanwhile,
// holding nothing; this thread is where the console's own handler would have
// ended the program. After a close, log-off or shut-down event the console
// would end it as soon as a handler returned: it never returns.
BOOL WINAPI Note(DWORD event) {
  InterlockedExchange(&caught, static_cast<LONG>(event) + 1);
  WaitForSingleObject(finished, INFINITE);
  ExitProcess(STATUS_CONTROL_C_EXIT);
}

}  // namespace

void CatchInterrupts() {
  finished = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  SetConsoleCtrlHandler(Note, TRUE);
}

int Interrupted() { return static_cast<int>(caught); }

void EndBy(int) {
  SetEvent(finished);
  for (;;) Sleep(INFINITE);
}

}  // namespace cli
