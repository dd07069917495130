// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target of SoftExtended against the x87: the input's first byte picks
// an operation and the next twenty are its two operands' x87 bits; the whole
// input, read as a number text with "." and with ",", goes through both
// readings. Any difference aborts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "differential/operations.h"
#include "differential/readings.h"
#include "numtext/decimal.h"
#include "numtext/x87_precision.h"

namespace {

using differential::Bits;

// Ten bytes as an extended value the x87 makes: the integer bit set exactly
// when the exponent is not zero.
Bits ExtendedAt(const std::uint8_t* bytes) {
  Bits b;
  std::memcpy(&b.significand, bytes, 8);
  std::memcpy(&b.signExponent, bytes + 8, 2);
  constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
  b.significand = (b.signExponent & 0x7FFF) != 0 ? b.significand | kIntegerBit : b.significand & ~kIntegerBit;
  return b;
}

void CompareOperation(const std::uint8_t* data, std::size_t size) {
  if (size < 21) return;
  const auto operations = differential::Operations();
  const differential::Operation& operation = operations[data[0] % operations.size()];
  const Bits a = ExtendedAt(data + 1), b = ExtendedAt(data + 11);
  if (!(operation.soft(a, b) == operation.hardware(a, b))) std::abort();
}

void CompareReading(std::string_view text, char mark) {
  numtext::Decimal d;
  if (!numtext::ScanDecimal(text, mark, mark, d) || d.digits.empty()) return;
  const differential::DecimalCase c{d.digits, d.exponent};
  if (!differential::InReadingRange(c)) return;
  if (!(differential::SoftReading(c) == differential::X87Reading(c))) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const numtext::ExtendedPrecision precision;
  CompareOperation(data, size);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CompareReading(text, '.');
  CompareReading(text, ',');
  return 0;
}
