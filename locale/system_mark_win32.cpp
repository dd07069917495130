// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <string>

#include "locale/system_mark.h"
#include "numtext/reading.h"

namespace locale {

// The user locale's decimal separator (at most three characters and the
// terminator, says the locale data), as UTF-8.
char SystemDecimalMark() {
  wchar_t mark[8] = {};
  if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, mark, 8) == 0) return '.';
  char utf8[32] = {};
  const int length = WideCharToMultiByte(CP_UTF8, 0, mark, -1, utf8, sizeof utf8, nullptr, nullptr);
  return numtext::SystemMarkOf(std::string(utf8, length > 0 ? static_cast<std::size_t>(length - 1) : 0));
}

}  // namespace locale
