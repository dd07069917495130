// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "latency/windows.h"

namespace bench {

// Registers one benchmark per handler and returns their names.
std::vector<std::string> RegisterHandlerBenchmarks(Windows& windows);

}  // namespace bench
