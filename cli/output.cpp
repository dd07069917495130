// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>

namespace cli {

namespace {

// Turns records of text cells into an aligned table, CSV or JSON on a stream. Write measures the
// cells and drives a RowWriter, whose constructor emits the header line or the opening bracket;
// row then adds a record at a time and finish closes the array and flushes. The constructor
// classes each column once by its key, and row and line look that class up by index, so cells must
// come in key order. Both build a record in the shared buffer_ before writing it.
void AppendCsvCell(std::string& out, std::string_view text, char separator) {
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

void AppendJsonString(std::string& out, std::string_view text) {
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

// Counts the bytes that are not UTF-8 continuations (binary 10xxxxxx): "ä" has two bytes, of which
// one counts.
std::size_t Width(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

RowWriter::RowWriter(std::ostream& out, Style style, std::vector<std::string> keys, std::vector<std::string> names,
                     std::vector<std::size_t> widths)
    : out_(out),
      format_(style.format),
      separator_(style.comma ? ';' : ','),
      end_(style.format == Format::Csv && style.crlf ? "\r\n" : "\n"),
      keys_(std::move(keys)),
      widths_(std::move(widths)) {
  for (const std::string& key : keys_) {
    const bool watts = key.size() > 2 && key.compare(key.size() - 2, 2, "_w") == 0;
    kinds_.push_back(watts ? Kind::Watts : key == "above_nominal" ? Kind::List : Kind::Text);
  }
  // Must precede the header line below, which already pads with these widths.
  for (std::size_t i = 0; i < names.size(); ++i) widths_[i] = std::max(widths_[i], Width(names[i]));
  if (format_ == Format::Json) {
    out_ << '[';
  } else {
    line(format_ == Format::Table ? names : keys_, true);
  }
}

namespace {
// The watts as a number: "69.7W" is "69.7".
std::string_view Unitless(const std::string& text) {
  std::string_view value = text;
  if (!value.empty() && value.back() == 'W') value.remove_suffix(1);
  return value;
}
}  // namespace

void RowWriter::line(std::span<const std::string> cells, bool header) {
  buffer_.clear();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (format_ == Format::Csv) {
      if (i) buffer_ += separator_;
      AppendCsvCell(buffer_, !header && kinds_[i] == Kind::Watts ? Unitless(cells[i]) : cells[i], separator_);
    } else {
      buffer_ += cells[i];
      // The last cell gets no trailing blanks. The min keeps the unsigned difference from wrapping
      // when a cell is wider than its column; a 5-character cell in a column of 8 gets 3 + 2
      // blanks.
      if (i + 1 < cells.size()) buffer_.append(widths_[i] - std::min(widths_[i], Width(cells[i])) + 2, ' ');
    }
  }
  buffer_ += end_;
  out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
}

void RowWriter::row(std::span<const std::string> texts) {
  if (format_ != Format::Json) return line(texts, false);
  // The comma leads every record but the first, so the last one needs no special case.
  buffer_ = first_ ? "\n {" : ",\n {";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i) buffer_ += ", ";
    AppendJsonString(buffer_, keys_[i]);
    buffer_ += ": ";
    if (kinds_[i] == Kind::List) {
      buffer_ += '[';
      const std::string& list = texts[i];
      for (std::size_t at = 0; at < list.size();) {
        std::size_t end = list.find(' ', at);
        if (end == std::string::npos) end = list.size();
        if (end > at) {
          // After a name the buffer ends in a quote, so a bracket here means the list is still
          // empty. Runs of blanks yield no names.
          if (buffer_.back() != '[') buffer_ += ", ";
          AppendJsonString(buffer_, std::string_view(list).substr(at, end - at));
        }
        at = end + 1;
      }
      buffer_ += ']';
    } else {
      AppendJsonString(buffer_, kinds_[i] == Kind::Watts ? Unitless(texts[i]) : texts[i]);
    }
  }
  buffer_ += '}';
  out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  first_ = false;
}

void RowWriter::finish() {
  if (format_ == Format::Json) out_ << "\n]\n";
  out_.flush();
}

void Write(std::ostream& out, Style style, const std::vector<Fields>& records) {
  // Keys and names come from the first record, so without one nothing is written, not even
  // brackets.
  if (records.empty()) return;
  std::vector<std::string> keys, names;
  std::vector<std::size_t> widths;
  for (const Field& field : records.front()) {
    keys.push_back(field.key);
    names.push_back(field.name);
  }
  widths.resize(names.size());
  for (const Fields& record : records)
    for (std::size_t i = 0; i < record.size(); ++i) widths[i] = std::max(widths[i], Width(record[i].text));
  RowWriter writer(out, style, keys, names, widths);
  for (const Fields& record : records) {
    std::vector<std::string> texts;
    for (const Field& field : record) texts.push_back(field.text);
    writer.row(texts);
  }
  writer.finish();
}

}  // namespace cli
