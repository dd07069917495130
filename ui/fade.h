// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ui {

// The window's opacity where the platform can show it; a Wayland client
// cannot, so there a fade keeps its timing and changes nothing.
void SetOpacity(QWidget* window, double opacity);

// One step of a fade: the opacity, 0 to 255, painted at once.
void ShowOpacity(QWidget* window, int alpha);

}  // namespace ui
