// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>
#include <system_error>
#include <utility>

#include "numtext/soft_extended.h"

namespace numtext {

// digits × 10^exponent (digits without leading or trailing zeros, at least
// one) correctly rounded to the extended format, as from_chars rounds into
// the x87's long double: result_out_of_range when it rounds to an infinity
// or to zero. The work grows with the exponent: the caller hands over only
// those within reach of the extended range.
std::pair<SoftExtended, std::errc> ReadSoftExtended(std::string_view digits, long long exponent);

}  // namespace numtext
