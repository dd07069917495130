// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

namespace cli {

// The program's name and its arguments as the user typed them, in UTF-8, for
// the rest of the program to read. On Linux that is argv as it is. On
// Windows main's argv holds them in the ANSI code page, where every
// character the code page lacks is already lost (a "ß" or "ö" on some
// systems, anything beyond Latin on most): there they come from the command
// line's own UTF-16, and argc and argv are not read.
std::vector<std::string> CommandLine(int argc, const char* const* argv);

}  // namespace cli
