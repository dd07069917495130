// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/guard.h"

#include "numtext/error.h"
#include "win32/fade.h"

namespace win32 {

// Turns a caught exception into its message and shows that as an error.
void ReportException(HWND owner, std::exception_ptr error) { ShowError(owner, numtext::MessageOf(error)); }

}  // namespace win32
