// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace cli {

namespace {

void AppendCsvCell(std::string& out, const std::string& text, char separator) {
  const bool quoted = std::any_of(text.begin(), text.end(), [separator](char c) {
    return c == '"' || c == '\r' || c == '\n' || c == separator;
  });
  if (!quoted) {
    out += text;
    return;
  }
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void AppendJsonString(std::string& out, const std::string& text) {
  out += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += c;
    }
  }
  out += '"';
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

void RowWriter::line(std::span<const std::string> cells) {
  buffer_.clear();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (format_ == Format::Csv) {
      if (i) buffer_ += separator_;
      AppendCsvCell(buffer_, cells[i], separator_);
    } else {
      buffer_ += cells[i];
      if (i + 1 < cells.size()) buffer_.append(widths_[i] - std::min(widths_[i], Width(cells[i])) + 2, ' ');
    }
  }
  buffer_ += format_ == Format::Csv ? "\r\n" : "\n";
  out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
}

void RowWriter::row(std::span<const std::string> texts) {
  if (format_ != Format::Json) return line(texts);
  buffer_ = first_ ? "\n {" : ",\n {";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i) buffer_ += ", ";
    AppendJsonString(buffer_, names_[i]);
    buffer_ += ": ";
    AppendJsonString(buffer_, texts[i]);
  }
  buffer_ += '}';
  out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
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
  for (const Fields& record : records) {
    std::vector<std::string> texts;
    for (const Field& field : record) texts.push_back(field.text);
    writer.row(texts);
  }
  writer.finish();
}

}  // namespace cli
