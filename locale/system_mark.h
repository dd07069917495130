// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace locale {

// The system's decimal mark as the number conversions use it, "." or ",",
// read from the locale now. Its callers keep the value and read it again
// when the system announces a change.
char SystemDecimalMark();

}  // namespace locale
