// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ReportText, AddsAFullStopAfterALetterOnly) {
  struct Row {
    std::string message;
    std::string expected;
  };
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
