// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/error.h"

#include <cmath>
#include <string>

namespace numtext {

namespace {

std::string ConversionMessage(std::string_view text) {
  std::string message = "'";
  message.append(text);
  message.append("' ist kein gültiger Gleitkommawert");
  return message;
}

// Steps back over UTF-8 continuation bytes to the last lead byte, then decodes forward. The text
// must be non-empty, or size() - 1 wraps round.
char32_t LastCodePoint(std::string_view text) {
  std::size_t start = text.size() - 1;
  while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
  const auto lead = static_cast<unsigned char>(text[start]);
  if (lead < 0x80) return lead;
  const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  // Keeps the lead byte's payload bits: for "ß" (C3 9F) the mask is 0x1F, which gives 3, and the
  // loop makes 3 * 64 + 0x1F = 0xDF.
  char32_t code = lead & (0x7F >> length);
  for (std::size_t i = start + 1; i < text.size(); ++i) {
    code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
  }
  return code;
}

// Latin letters are enough: every message is German or echoes typed text.
bool IsLetter(char32_t c) {
  if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) return true;
  // 0xD7 and 0xF7 are the signs × and ÷, which sit among the accented letters.
  return c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7;
}

}  // namespace

ConversionError::ConversionError(std::string_view text) : Error(ConversionMessage(text)) {}

DivisionByZero::DivisionByZero() : Error("Gleitkommadivision durch Null") {}

InvalidOperation::InvalidOperation() : Error("Ungültige Gleitkommaoperation") {}

Overflow::Overflow() : Error("Gleitkommaüberlauf") {}

Extended Divide(Extended dividend, Extended divisor) {
  if (divisor == 0) {
    // Tested inside the zero-divisor branch, so that 0 / 0 reports an invalid operation and not a
    // division by zero.
    if (dividend == 0) throw InvalidOperation();
    throw DivisionByZero();
  }
  return AtExtendedPrecision([&] { return dividend / divisor; });
}

double StoreDouble(Extended value) {
  // Rounding decides: a value a hair above DBL_MAX still stores as DBL_MAX.
  const double stored = static_cast<double>(value);
  // Only a finite value that became infinite faults; an infinity or NaN that came in is stored as
  // it is.
  if (std::isinf(stored) && IsFinite(value)) throw Overflow();
  return stored;
}

std::string ReportText(std::string_view message) {
  std::string report(message);
  // The empty test must come first, since LastCodePoint needs at least one byte.
  if (!message.empty() && IsLetter(LastCodePoint(message))) report += '.';
  return report;
}

std::string MessageOf(std::exception_ptr error) {
  try {
    // The pointer must not be null: rethrowing is the way to get at the exception's type, and a
    // null one is undefined behaviour.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Unbekannter Fehler";
  }
}

}  // namespace numtext
