// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace cli {

// SIGINT and SIGTERM, noted instead of ending the program at once, so that a
// sweep can end the row it writes and close its output. A signal that was
// ignored when the program started stays ignored.
void CatchInterrupts();
// The signal noted, or 0.
int Interrupted();
// Ends the program by that signal, as if it had not been caught, so that the
// caller sees it (a shell's status 130 or 143).
[[noreturn]] void EndBy(int signal);

}  // namespace cli
