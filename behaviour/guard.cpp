// SPDX-License-Identifier: GPL-3.0-or-later
#include "behaviour/guard.h"

#include "numtext/error.h"

namespace behaviour {

void Report(WindowView& view, std::string_view caption, std::exception_ptr error) noexcept {
  // A report that cannot be shown (no memory left for its text, say) is
  // lost rather than ending the program.
  try {
    view.showBox(Box::Error, caption, numtext::ReportText(numtext::MessageOf(error)));
  } catch (...) {
  }
}

}  // namespace behaviour
