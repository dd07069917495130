// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the command line tells its user: the options every subcommand takes,
// the names of the values in the help, and a word where an option was given
// that changes nothing.
#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

#include "cli/options.h"

namespace cli {

struct CommonOptions {
  std::string format;
  std::string mark;
  bool crlf = false;
};

// --format, --decimal-mark and --crlf, before or after the subcommand.
void AddCommonOptions(CLI::App* command, CommonOptions& options);

// Names the values of the CPU group's options and shows the defaults; with
// ranges, --fsb and --multi take FROM:TO:STEP as well.
void DescribeCpuOptions(CLI::App* command, bool ranges);

// One line on err for each option given that has no effect with the others.
void WarnIneffective(const CLI::App* command, const CpuOptions& options, std::ostream& err);

// The words a usage error was about, in the order they were typed (typed
// has the program's name first), where CLI11 lists them reversed.
std::string InTypedOrder(std::vector<std::string> words, const std::vector<std::string>& typed);

}  // namespace cli
