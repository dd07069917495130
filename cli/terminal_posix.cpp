// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/terminal.h"

namespace cli {

namespace {
int Descriptor(Stream stream) { return stream == Stream::Out ? STDOUT_FILENO : STDERR_FILENO; }
}  // namespace

bool IsTerminal(Stream stream) { return isatty(Descriptor(stream)) != 0; }

bool SharedTerminal() {
  struct stat out {}, err {};
  return IsTerminal(Stream::Out) && IsTerminal(Stream::Err) && fstat(STDOUT_FILENO, &out) == 0 &&
         fstat(STDERR_FILENO, &err) == 0 && out.st_rdev == err.st_rdev;
}

std::size_t TerminalColumns() {
  winsize size{};
  return ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
}

// Linux terminals, files and pipes all take the UTF-8 as it is.
TerminalOutput::TerminalOutput() = default;
TerminalOutput::~TerminalOutput() = default;

}  // namespace cli
