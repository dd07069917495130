// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

namespace forms {

// The caption of the program's message boxes: the file name of the running
// executable up to its first dot ("quirvantor" for /usr/bin/quirvantor and
// for C:\Program Files\Quirvantor\quirvantor.exe alike).
std::string BoxCaption(std::string_view executablePath);

}  // namespace forms
