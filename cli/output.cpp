// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output.h"

#include <algorithm>
#include <cstdio>

namespace cli {

namespace {

// Characters, not bytes: the headers hold "ä" and "³".
std::size_t Width(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void Table(std::ostream& out, const std::vector<Fields>& records) {
  const Fields& first = records.front();
  std::vector<std::size_t> widths;
  for (const Field& field : first) widths.push_back(Width(field.name));
  for (const Fields& record : records)
    for (std::size_t i = 0; i < record.size(); ++i) widths[i] = std::max(widths[i], Width(record[i].text));
  const auto row = [&](auto cell) {
    for (std::size_t i = 0; i < first.size(); ++i) {
      const std::string text = cell(i);
      out << text;
      if (i + 1 < first.size()) out << std::string(widths[i] - Width(text) + 2, ' ');
    }
    out << '\n';
  };
  row([&](std::size_t i) { return first[i].name; });
  for (const Fields& record : records) row([&](std::size_t i) { return record[i].text; });
}

std::string CsvCell(const std::string& text, char separator) {
  if (text.find_first_of(std::string("\"\r\n") + separator) == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

void Csv(std::ostream& out, bool comma, const std::vector<Fields>& records) {
  const char separator = comma ? ';' : ',';
  const auto row = [&](auto cell) {
    for (std::size_t i = 0; i < records.front().size(); ++i) {
      if (i) out << separator;
      out << CsvCell(cell(i), separator);
    }
    out << "\r\n";
  };
  row([&](std::size_t i) { return records.front()[i].name; });
  for (const Fields& record : records) row([&](std::size_t i) { return record[i].text; });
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

void Json(std::ostream& out, const std::vector<Fields>& records) {
  out << '[';
  for (std::size_t r = 0; r < records.size(); ++r) {
    out << (r ? ",\n " : "\n ") << '{';
    for (std::size_t i = 0; i < records[r].size(); ++i)
      out << (i ? ", " : "") << JsonString(records[r][i].name) << ": " << JsonString(records[r][i].text);
    out << '}';
  }
  out << "\n]\n";
}

}  // namespace

void Write(std::ostream& out, Format format, bool comma, const std::vector<Fields>& records) {
  if (records.empty()) return;
  switch (format) {
    case Format::Table: return Table(out, records);
    case Format::Csv: return Csv(out, comma, records);
    case Format::Json: return Json(out, records);
  }
}

}  // namespace cli
