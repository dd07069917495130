// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

#include "numtext/reading.h"

namespace numtext {

inline constexpr std::string_view kTooManySeparators = "    Zuviele Trennzeichen!";

// Two or more of "." and ",": such a text reads as 0, after the warning.
bool HasTooManySeparators(std::string_view text);

// Reads a number typed with "." or ",", which must then match the system's
// mark. Two or more separators: reading.warning with kTooManySeparators, then
// 0. Anything else that is not a number throws ConversionError; a value
// beyond the double range throws Overflow.
double TextToNumber(std::string_view text, const Reading& reading);

}  // namespace numtext
