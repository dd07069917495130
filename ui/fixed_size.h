// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ui {

// Keeps a window of fixed size at its size: where a window manager maximises
// it or fills the screen with it all the same (IceWM's Alt+F11, Fluxbox's
// Maximize), the window asks at once to be put back.
void KeepFixedSize(QWidget* window);

}  // namespace ui
