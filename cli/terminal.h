// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <memory>
#include <streambuf>

namespace cli {

// What the program asks of the terminal it may write to: a Linux terminal,
// or on Windows a console.
enum class Stream { Out, Err };
bool IsTerminal(Stream stream);
// Whether standard output and standard error write to the same terminal, so
// that the rows and the progress bar share its lines.
bool SharedTerminal();
// The width of standard error's terminal in characters, or 0 when unknown.
std::size_t TerminalColumns();

// For as long as it lives, std::cout and std::cerr write UTF-8 as it is into
// files and pipes, and to a terminal as text it shows whole: a Linux
// terminal takes UTF-8 as it is; a Windows console gets the text as UTF-16,
// which it shows whatever its code page (umlauts, "³"), and files and pipes
// get no "\r" added before "\n".
class TerminalOutput {
 public:
  TerminalOutput();
  TerminalOutput(const TerminalOutput&) = delete;
  TerminalOutput& operator=(const TerminalOutput&) = delete;
  ~TerminalOutput();

 private:
  std::unique_ptr<std::streambuf> out_, err_;  // a console's, when one is written to
  std::streambuf* outBefore_ = nullptr;
  std::streambuf* errBefore_ = nullptr;
};

}  // namespace cli
