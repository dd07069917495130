// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

class Edit;

// A click into a field of a conversion pair makes it the input and its
// partner the output, and empties both. The roles live only in the fields'
// look: the input as the window's fields are, the output black with grey
// text and without a typing limit.
void TakeInputRole(Edit* input, Edit* output);

}  // namespace ui
