// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "cli/calculations.h"

namespace cli {

enum class Format { Table, Csv, Json };

// Writes records of the same fields: aligned columns under a header, CSV
// (RFC 4180; ";" between fields where "," is the decimal mark) with a header
// row, or a JSON array of objects whose values are the shown texts.
void Write(std::ostream& out, Format format, bool comma, const std::vector<Fields>& records);

}  // namespace cli
