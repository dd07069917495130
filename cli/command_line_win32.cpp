// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>
#include <shellapi.h>

#include <memory>
#include <new>

#include "cli/command_line.h"
#include "win32/utf16.h"

namespace cli {

// CommandLineToArgvW takes quotes and backslashes as the C runtime does for
// argv.
std::vector<std::string> CommandLine(int, const char* const*) {
  int count = 0;
  const std::unique_ptr<wchar_t*, decltype(&LocalFree)> words(CommandLineToArgvW(GetCommandLineW(), &count),
                                                            LocalFree);
  // It fails only for want of memory.
  if (!words) throw std::bad_alloc();
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(win32::Utf8(words.get()[i]));
  return arguments;
}

}  // namespace cli
