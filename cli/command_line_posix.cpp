// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

namespace cli {

std::vector<std::string> CommandLine(int argc, const char* const* argv) { return {argv, argv + argc}; }

}  // namespace cli
