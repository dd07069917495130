// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

namespace ui {

// The system's decimal mark as the number conversions use it, "." or ",":
// read from the locale at start and whenever the system announces a change.
void ReadSystemDecimalMark();
char SystemDecimalMark();

// As if the locale's mark were this one (UTF-8), for what stands in for a
// locale: tests and the screenshot tool.
void UseSystemDecimalMark(std::string_view localeMark);

}  // namespace ui
