// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Whatever a handler throws has a message for the error report.
TEST(ReportText, EveryExceptionHasAMessage) {
  EXPECT_EQ(numtext::MessageOf(std::make_exception_ptr(numtext::DivisionByZero())), numtext::DivisionByZero().what());
  EXPECT_EQ(numtext::MessageOf(std::make_exception_ptr(std::invalid_argument("no partner"))), "no partner");
  // An int is no std::exception and has no what() to ask, so a fixed text takes its place.
  EXPECT_EQ(numtext::MessageOf(std::make_exception_ptr(42)), "Unbekannter Fehler");
}

TEST(ReportText, AddsAFullStopAfterALetterOnly) {
  struct Row {
    std::string message;
    std::string expected;
  };
  // The last character decides. The ü counts as a letter though it lies outside ASCII, so a check
  // for a to z alone would lose its full stop. A mark, a closing quote or an empty message leaves
  // the text as it is.
  const std::vector<Row> rows = {
      {numtext::ConversionError("").what(), "'' ist kein gültiger Gleitkommawert."},
      {numtext::Overflow().what(), "Gleitkommaüberlauf."},
      {"Wert zu groß", "Wert zu groß."},
      {"Schluss mit ü", "Schluss mit ü."},
      {"    Zuviele Trennzeichen!", "    Zuviele Trennzeichen!"},
      {"Ende.", "Ende."},
      {"'1'", "'1'"},
      {"", ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(numtext::ReportText(row.message), row.expected) << "message '" << row.message << "'";
  }
}

}  // namespace
