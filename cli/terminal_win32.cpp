// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>

#include "cli/terminal.h"
#include "win32/utf16.h"

namespace cli {

namespace {

HANDLE Handle(Stream stream) { return GetStdHandle(stream == Stream::Out ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE); }

// The length of text less an incomplete UTF-8 sequence at its end, which
// waits for the rest of its bytes.
std::size_t Whole(const std::string& text) {
  std::size_t lead = text.size();
  while (lead > 0 && text.size() - lead < 4 && (static_cast<unsigned char>(text[lead - 1]) & 0xC0) == 0x80) --lead;
  if (lead == 0) return text.size();
  const auto first = static_cast<unsigned char>(text[lead - 1]);
  const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
  return text.size() - (lead - 1) < length ? lead - 1 : text.size();
}

// UTF-8 to a console as UTF-16, written on each flush and whenever a few
// kilobytes have gathered.
class ConsoleBuffer : public std::streambuf {
 public:
  explicit ConsoleBuffer(HANDLE console) : console_(console) {}
  ~ConsoleBuffer() override { write(pending_.size()); }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    pending_.push_back(traits_type::to_char_type(c));
    return pending_.size() < kGather || write(Whole(pending_)) ? c : traits_type::eof();
  }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    pending_.append(text, static_cast<std::size_t>(count));
    return pending_.size() < kGather || write(Whole(pending_)) ? count : 0;
  }
  int sync() override { return write(Whole(pending_)) ? 0 : -1; }

 private:
  static constexpr std::size_t kGather = 4096;

  // The first bytes of what is pending, false when the console took none.
  bool write(std::size_t bytes) {
    if (bytes == 0) return true;
    const std::wstring text = win32::Wide(std::string_view(pending_).substr(0, bytes));
    pending_.erase(0, bytes);
    // In parts: older consoles fail writes of more than some 64 KB at once.
    for (std::size_t done = 0; done < text.size();) {
      DWORD written = 0;
      const auto part = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 8192));
      if (!WriteConsoleW(console_, text.data() + done, part, &written, nullptr) || written == 0) return false;
      done += written;
    }
    return true;
  }

  HANDLE console_;
  std::string pending_;
};

// A console's buffer in place of the stream's own, when it writes to one.
std::unique_ptr<std::streambuf> OnConsole(std::ostream& out, Stream stream, std::streambuf** before) {
  if (!IsTerminal(stream)) return nullptr;
  auto buffer = std::make_unique<ConsoleBuffer>(Handle(stream));
  out.flush();
  *before = out.rdbuf(buffer.get());
  return buffer;
}

}  // namespace

// GetConsoleMode, not _isatty: the latter also holds for NUL and serial
// ports, which are character devices but show nothing.
bool IsTerminal(Stream stream) {
  DWORD mode = 0;
  return GetConsoleMode(Handle(stream), &mode) != 0;
}

// A process has at most one console.
bool SharedTerminal() { return IsTerminal(Stream::Out) && IsTerminal(Stream::Err); }

// The visible window, narrower than the buffer where it scrolls sideways.
std::size_t TerminalColumns() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(Handle(Stream::Err), &info)) return 0;
  return static_cast<std::size_t>(info.srWindow.Right - info.srWindow.Left + 1);
}

TerminalOutput::TerminalOutput() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  out_ = OnConsole(std::cout, Stream::Out, &outBefore_);
  err_ = OnConsole(std::cerr, Stream::Err, &errBefore_);
}

TerminalOutput::~TerminalOutput() {
  if (out_) {
    std::cout.flush();
    std::cout.rdbuf(outBefore_);
  }
  if (err_) std::cerr.rdbuf(errBefore_);
}

}  // namespace cli
