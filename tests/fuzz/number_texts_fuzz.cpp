// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the number texts: any input, under both decimal marks, must
// either convert or fail with one of the program's own errors, and a number
// typed with at most 15 significant digits must come back unchanged from the
// text the program writes for it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "numtext/error.h"
#include "numtext/number_to_text.h"
#include "numtext/text_to_number.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits of the mantissa without leading and trailing zeros.
std::size_t SignificantDigits(std::string_view text) {
  const std::size_t exponent = text.find_first_of("eE");
  const std::string_view mantissa = text.substr(0, exponent);
  std::size_t first = mantissa.size(), last = 0;
  for (std::size_t i = 0; i < mantissa.size(); ++i) {
    if (IsDigit(mantissa[i]) && mantissa[i] != '0') {
      if (first == mantissa.size()) first = i;
      last = i;
    }
  }
  std::size_t count = 0;
  for (std::size_t i = first; i <= last && i < mantissa.size(); ++i) count += IsDigit(mantissa[i]);
  return count;
}

void Check(std::string_view text, bool comma) {
  const numtext::Reading reading{comma, comma ? ',' : '.', {}};
  double value = 0;
  try {
    value = numtext::TextToNumber(text, reading);
  } catch (const numtext::Error&) {
    return;
  }
  if (SignificantDigits(text) > 15) return;
  const std::string written = numtext::NumberToText(value, comma);
  // Throws past the fuzzer, which reports it, if the program's own text fails.
  const double back = numtext::TextToNumber(written, reading);
  if (!(back == value)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Check(text, false);
  Check(text, true);
  return 0;
}
