// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "numtext/extended.h"

namespace numtext {

// Nearest integer, ties to even; outside the 64-bit range (or of an infinity)
// it fails with InvalidOperation.
std::int64_t Round(Extended x);

// Round(x * scale) / scale, the division in extended, stored as a double.
double RoundTo(Extended x, int scale);

}  // namespace numtext
