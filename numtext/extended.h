// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <limits>

namespace numtext {

// All arithmetic between two stored doubles runs in x87 extended precision.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the 80-bit x87 format (64-bit significand)");

}  // namespace numtext
