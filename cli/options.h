// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options of the CPU group, shared by cpu and sweep.
#include <CLI/CLI.hpp>
#include <string>

#include "cli/calculations.h"

namespace cli {

struct CpuOptions {
  CpuInput input;
  std::string type, vcore, pci, pciOn = "1/1/1", agp, agpOn = "0/0/0";
  bool separateAgp = false;
};

void AddCpuOptions(CLI::App* command, CpuOptions& options, const char* fsb, const char* multi);

// The CPU group's input as the windows hold it, the divider dialog's
// defaults written with the windows' mark; throws CLI's usage errors.
CpuInput CpuInputOf(const CLI::App* command, CpuOptions options, bool comma);

}  // namespace cli
