// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "cli/interrupt.h"

namespace cli {

namespace {

// The event plus one: Ctrl-C is event 0. Written by the handler's thread,
// which the console starts for each event.
volatile LONG caught = 0;

BOOL WINAPI Note(DWORD event) {
  InterlockedExchange(&caught, static_cast<LONG>(event) + 1);
  // After a close, log-off or shut-down event the console ends the program
  // as soon as a handler returns: wait for the sweep to end it instead (the
  // system waits some seconds before it ends the program all the same).
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) Sleep(INFINITE);
  return TRUE;
}

}  // namespace

void CatchInterrupts() { SetConsoleCtrlHandler(Note, TRUE); }

int Interrupted() { return static_cast<int>(caught); }

void EndBy(int) { ExitProcess(STATUS_CONTROL_C_EXIT); }

}  // namespace cli
