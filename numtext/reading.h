// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string_view>

namespace numtext {

// Shows a message and waits for the user.
using Warning = std::function<void(std::string_view message)>;

// What reading a number text depends on besides the text.
struct Reading {
  // The program-wide flag: a typed "." or "," stands for "," when true, for "." when false.
  bool comma = false;
  // The system's decimal mark in force, the one the text must then carry.
  char systemMark = '.';
  // Shown for two or more separators; none shows nothing.
  Warning warning;
};

// The mark the conversions use for the locale's decimal mark (UTF-8): a
// mark other than "." or "," acts as ".", so that typed numbers and the
// program's defaults still convert.
char SystemMarkOf(std::string_view localeMark);

// True when 1.5 written with the system's mark has "," as its second
// character, that is when the mark is ",".
bool ProbeDecimalComma(char systemMark);

}  // namespace numtext
