// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <windows.h>

#include <exception>

namespace win32 {

// The error report over the window for whatever a handler threw.
void ReportException(HWND owner, std::exception_ptr error);

// Runs one event handler: anything it throws stops it and ends in the error
// report, and never leaves the window procedure (where it would end the
// process). Whatever the handler wrote before stays written.
template <typename Handler>
void Guarded(HWND owner, Handler&& handler) {
  try {
    handler();
  } catch (...) {
    ReportException(owner, std::current_exception());
  }
}

}  // namespace win32
