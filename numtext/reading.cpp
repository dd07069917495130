// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/reading.h"

namespace numtext {

// The whole text is compared, so a longer mark that merely starts with "," gives ".".
char SystemMarkOf(std::string_view localeMark) { return localeMark == "," ? ',' : '.'; }

bool ProbeDecimalComma(char systemMark) { return systemMark == ','; }

}  // namespace numtext
