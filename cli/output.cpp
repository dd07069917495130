// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace cli {

namespace {

std::string CsvCell(const std::string& text, char separator) {
  if (text.find_first_of(std::string("\"\r\n") + separator) == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string JsonString(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      quoted += escaped;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

}  // namespace

std::size_t Width(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

RowWriter::RowWriter(std::ostream& out, Format format, bool comma, std::vector<std::string> names,
                     std::vector<std::size_t> widths)
    : out_(out), format_(format), separator_(comma ? ';' : ','), names_(std::move(names)), widths_(std::move(widths)) {
  for (std::size_t i = 0; i < names_.size(); ++i) widths_[i] = std::max(widths_[i], Width(names_[i]));
  if (format_ == Format::Json) {
    out_ << '[';
  } else {
    line(names_);
  }
}

void RowWriter::line(const std::vector<std::string>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (format_ == Format::Csv) {
      if (i) out_ << separator_;
      out_ << CsvCell(cells[i], separator_);
    } else {
      out_ << cells[i];
      if (i + 1 < cells.size()) out_ << std::string(widths_[i] - std::min(widths_[i], Width(cells[i])) + 2, ' ');
    }
  }
  out_ << (format_ == Format::Csv ? "\r\n" : "\n");
}

void RowWriter::row(const Fields& record) {
  if (format_ != Format::Json) {
    std::vector<std::string> cells;
    for (const Field& field : record) cells.push_back(field.text);
    return line(cells);
  }
  out_ << (first_ ? "\n " : ",\n ") << '{';
  for (std::size_t i = 0; i < record.size(); ++i)
    out_ << (i ? ", " : "") << JsonString(record[i].name) << ": " << JsonString(record[i].text);
  out_ << '}';
  first_ = false;
}

void RowWriter::finish() {
  if (format_ == Format::Json) out_ << "\n]\n";
  out_.flush();
}

void Write(std::ostream& out, Format format, bool comma, const std::vector<Fields>& records) {
  if (records.empty()) return;
  std::vector<std::string> names;
  std::vector<std::size_t> widths;
  for (const Field& field : records.front()) names.push_back(field.name);
  widths.resize(names.size());
  for (const Fields& record : records)
    for (std::size_t i = 0; i < record.size(); ++i) widths[i] = std::max(widths[i], Width(record[i].text));
  RowWriter writer(out, format, comma, names, widths);
  for (const Fields& record : records) writer.row(record);
  writer.finish();
}

}  // namespace cli
