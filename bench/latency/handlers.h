#pragma once
#include <string>
#include <vector>

#include "latency/windows.h"

namespace bench {

// Registers one benchmark per handler and returns their names.
std::vector<std::string> RegisterHandlerBenchmarks(Windows& windows);

}  // namespace bench
