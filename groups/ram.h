// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

#include "groups/sink.h"
#include "numtext/reading.h"

namespace groups {

// The RAM group's "=": the memory clock from the access time into EDITnsmhz,
// then the effective clock of the selected memory type (0 SDR, 1 DDR, 2 QDR,
// or none) into EDITmhz1, which keeps its text when that comes out 0.
void Ram(std::string_view ns, int memoryType, const numtext::Reading& reading, const Sink& sink);

}  // namespace groups
