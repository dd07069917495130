// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a call produced, as one exact text: a double in hexfloat (so -0 and a
// one-ulp miss show), an integer, "none", or the error class with its message.
// Rows compare these texts, so a failure prints expected and actual in full.
#include <charconv>
#include <cstdio>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "numtext/error.h"

namespace checks {

using Outcome = std::string;

inline Outcome Is(double value) {
  char hex[40];
  char shortest[40];
#ifdef __EMSCRIPTEN__
  // Emscripten's C++ library writes no floating-point to_chars; its C
  // library's hexfloat is exact, and 17 digits tell every double apart.
  const int written = std::snprintf(hex, sizeof hex, "%a", value);
  struct {
    char* ptr;
  } s{shortest + std::snprintf(shortest, sizeof shortest, "%.17g", value)};
  std::string_view digits(hex, static_cast<std::size_t>(written));
  const std::size_t prefix = digits.find("0x");
  std::string unprefixed(digits.substr(0, prefix));
  unprefixed += digits.substr(prefix + 2);
  digits = unprefixed;
#else
  const auto h = std::to_chars(hex, hex + sizeof hex, value, std::chars_format::hex);
  const auto s = std::to_chars(shortest, shortest + sizeof shortest, value);
  std::string_view digits(hex, static_cast<std::size_t>(h.ptr - hex));
#endif
  std::string text;
  if (digits.front() == '-') {
    text = "-";
    digits.remove_prefix(1);
  }
  text += "0x";
  text += digits;
  return text + " (" + std::string(shortest, s.ptr) + ")";
}

inline Outcome Is(std::int64_t value) { return std::to_string(value); }

inline Outcome Nothing() { return "none"; }

inline Outcome Conversion(std::string_view message) {
  return "ConversionError: " + std::string(message);
}

inline const Outcome kDivisionByZero = "DivisionByZero: Gleitkommadivision durch Null";
inline const Outcome kInvalidOperation = "InvalidOperation: Ungültige Gleitkommaoperation";
inline const Outcome kOverflow = "Overflow: Gleitkommaüberlauf";

inline Outcome Describe(double value) { return Is(value); }
inline Outcome Describe(std::int64_t value) { return Is(value); }
inline Outcome Describe(const std::optional<double>& value) { return value ? Is(*value) : Nothing(); }

template <class Call>
Outcome Capture(Call&& call) {
  try {
    return Describe(call());
  } catch (const numtext::ConversionError& e) {
    return Conversion(e.what());
  } catch (const numtext::DivisionByZero& e) {
    return std::string("DivisionByZero: ") + e.what();
  } catch (const numtext::InvalidOperation& e) {
    return std::string("InvalidOperation: ") + e.what();
  } catch (const numtext::Overflow& e) {
    return std::string("Overflow: ") + e.what();
  } catch (const std::exception& e) {
    return std::string("unexpected exception: ") + e.what();
  }
}

}  // namespace checks
