// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "cli/options.h"
#include "cli/output.h"

namespace cli {

// The CPU group over a range of the FSB or of the multiplier, one row per
// step, streamed; with plotFile, the helper draws the rows as well. Returns
// the exit status; throws CLI's usage errors.
int Sweep(const CLI::App* command, const CpuOptions& options, const numtext::Reading& reading, forms::Language tr,
          Style style, const std::string& plotFile);

}  // namespace cli
