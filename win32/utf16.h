// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's texts are UTF-8; Win32's wide functions take UTF-16. One
// conversion each way, for the windows and for the command line.
#include <string>
#include <string_view>

namespace win32 {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

}  // namespace win32
