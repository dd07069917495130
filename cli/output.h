// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "cli/calculations.h"

namespace cli {

enum class Format { Table, Csv, Json };

struct Style {
  Format format = Format::Table;
  bool comma = false;  // the decimal mark: ";" between CSV fields
  bool crlf = false;   // CSV lines end in "\r\n" as RFC 4180 has it, else in "\n"
};

// Writes records of the same fields, one at a time, so that a long sweep
// keeps none: aligned columns under the translated names, CSV with a header
// row of the keys, or a JSON array of objects by the keys. The values are the
// shown texts, except that outside the table a key ending in "_w" holds the
// watts without their "W", and in JSON "above_nominal" is an array of the bus
// names. What was written is well-formed after every row once finish()
// closes it.
class RowWriter {
 public:
  // widths: the table's columns, at least as wide as the names.
  RowWriter(std::ostream& out, Style style, std::vector<std::string> keys, std::vector<std::string> names,
            std::vector<std::size_t> widths);
  // The record's texts, in the order of the names.
  void row(std::span<const std::string> texts);
  void finish();

 private:
  enum class Kind { Text, Watts, List };
  void line(std::span<const std::string> cells, bool header);

  std::ostream& out_;
  Format format_;
  char separator_;
  const char* end_;
  std::vector<std::string> keys_;
  std::vector<Kind> kinds_;
  std::vector<std::size_t> widths_;
  bool first_ = true;
  std::string buffer_;  // one record, written at once
};

// Characters, not bytes: the headers hold "ä" and "³".
std::size_t Width(const std::string& text);

// A whole set of records, the table's columns as wide as their texts.
void Write(std::ostream& out, Style style, const std::vector<Fields>& records);

}  // namespace cli
