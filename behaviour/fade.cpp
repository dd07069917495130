// SPDX-License-Identifier: GPL-3.0-or-later
#include "behaviour/fade.h"

namespace behaviour {

// Runs the opacity up from 0 to 255 or back down, both ends included, so a faded-out window stays
// at 0.
void FadeIn(WindowView& view) {
  for (int alpha = 0; alpha <= 255; ++alpha) view.setOpacity(alpha);
}

void FadeOut(WindowView& view) {
  for (int alpha = 255; alpha >= 0; --alpha) view.setOpacity(alpha);
}

}  // namespace behaviour
