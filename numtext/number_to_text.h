// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

namespace numtext {

// 15 significant digits, trailing zeros dropped, exponent form ("1E-5",
// "1.5E20") below 0.0001 and from 10^15 on; the decimal mark is "," when
// comma is true, else ".".
std::string NumberToText(double value, bool comma);

// A decimal the program writes as it stands, such as a default, given here
// with "." and written with "," when comma is true.
std::string WithMark(std::string_view dotted, bool comma);

}  // namespace numtext
