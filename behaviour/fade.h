// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "behaviour/view.h"

namespace behaviour {

// 256 opacity steps, each painted at once, with no pause and no events in
// between: the fade holds the program for its whole length.
void FadeIn(WindowView& view);
void FadeOut(WindowView& view);

}  // namespace behaviour
