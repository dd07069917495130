// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <span>

#include "forms/form.h"

namespace forms {

// Who maintains the program and how to reach them.
const Form& AboutForm();
std::span<const Text> AboutTexts();

}  // namespace forms
