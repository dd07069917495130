// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The correctly rounded reading of a decimal into extended, on SoftExtended
// and on the x87's own reading (from_chars; strtold under mingw, as the
// program reads there).
#include <filesystem>
#include <string>
#include <vector>

#include "bits.h"
#include "random.h"

namespace differential {

// digits × 10^exponent: digits without leading zeros, the leading exponent
// within what the program hands to the reading at all.
struct DecimalCase {
  std::string digits;
  long long exponent = 0;
};

// Random digits, the exact decimals of halfway points between two extended
// values and texts a digit off them, integers around 2^63 and 2^64, and
// doubles' shortest texts.
DecimalCase AnyDecimal(Random& random);

// Whether the program hands the decimal to the reading at all: far outside
// the extended range it fails or reads as zero without reading.
bool InReadingRange(const DecimalCase& d);

// Every decimal that the number texts of the folder's files hold, each read
// with "." and with "," as the mark, in the order of the file names; those
// outside the reading's range (which never reach it) are left out.
std::vector<DecimalCase> CorpusDecimals(const std::filesystem::path& folder);

// What the reading gives as far as any stored double can tell: the value, an
// infinity past the largest, or zero below the smallest normal (a subnormal
// extended value stores as a zero double all the same).
Bits SoftReading(const DecimalCase& d);
#ifdef DIFFERENTIAL_HAS_X87
Bits X87Reading(const DecimalCase& d);
#endif

// The same value in one multiplication or division, as the program reads up
// to 19 digits with at most 27 decimals; false for other decimals.
bool SoftInOneStep(const DecimalCase& d, Bits& result);

}  // namespace differential
