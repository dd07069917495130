// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <exception>
#include <string_view>

#include "behaviour/view.h"

namespace behaviour {

// The error report over the window: the message with its full stop, the
// error icon, the program's caption.
void Report(WindowView& view, std::string_view caption, std::exception_ptr error) noexcept;

// Runs one event handler: whatever it throws stops it and ends in the error
// report, and nothing leaves it, so that no exception reaches a platform's
// event loop or window procedure. What the handler wrote stays written.
template <typename Handler>
void Guarded(WindowView& view, std::string_view caption, Handler&& handler) noexcept {
  try {
    handler();
  } catch (...) {
    Report(view, caption, std::current_exception());
  }
}

}  // namespace behaviour
