// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

namespace numtext {

// A number as significant digits (no leading or trailing zeros) times a power of ten.
struct Decimal {
  bool negative = false;
  std::string digits;
  long long exponent = 0;
};

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Every "." and "," stands for typed, which is the decimal mark only where it
// is the system's mark: as if the text had been rewritten with typed first.
inline bool IsMark(char c, char typed, char mark) { return (c == '.' || c == ',' ? typed : c) == mark; }

// A number text (spaces around it, a sign, digits with at most one mark, an
// exponent) as its Decimal; false for anything else.
bool ScanDecimal(std::string_view s, char typed, char mark, Decimal& out);

}  // namespace numtext
