// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "cli/calculations.h"

namespace cli {

enum class Format { Table, Csv, Json };

// Writes records of the same fields, one at a time, so that a long sweep
// keeps none: aligned columns under a header, CSV (RFC 4180; ";" between
// fields where "," is the decimal mark) with a header row, or a JSON array of
// objects whose values are the shown texts. What was written is well-formed
// after every row once finish() closes it.
class RowWriter {
 public:
  // widths: the table's columns, at least as wide as the names.
  RowWriter(std::ostream& out, Format format, bool comma, std::vector<std::string> names,
            std::vector<std::size_t> widths);
  // The record's texts, in the order of the names.
  void row(std::span<const std::string> texts);
  void finish();

 private:
  void line(std::span<const std::string> cells);

  std::ostream& out_;
  Format format_;
  char separator_;
  std::vector<std::string> names_;
  std::vector<std::size_t> widths_;
  bool first_ = true;
  std::string buffer_;  // one record, written at once
};

// Characters, not bytes: the headers hold "ä" and "³".
std::size_t Width(const std::string& text);

// A whole set of records, the table's columns as wide as their texts.
void Write(std::ostream& out, Format format, bool comma, const std::vector<Fields>& records);

}  // namespace cli
