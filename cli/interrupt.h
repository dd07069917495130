// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace cli {

// An interruption noted instead of ending the program at once, so that a
// sweep can end the row it writes and close its output: SIGINT and SIGTERM
// on Linux, on Windows the console's Ctrl-C, Ctrl-Break and close events. One
// that was ignored when the program started (a signal set to SIG_IGN, Ctrl-C
// in a process group started without it) stays ignored.
void CatchInterrupts();
// The interruption noted, or 0.
int Interrupted();
// Ends the program as that interruption would have, had it not been caught,
// so that the caller sees it: by the signal on Linux (a shell's status 130 or
// 143); on Windows with STATUS_CONTROL_C_EXIT (0xC000013A), the status that
// the console's own handler ends a program with on each of its events, and
// that cmd.exe and PowerShell know as "ended by Ctrl-C", where a 130 would
// read as an ordinary failure.
[[noreturn]] void EndBy(int interruption);

}  // namespace cli
