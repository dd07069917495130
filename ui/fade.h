// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ui {

// 256 opacity steps, each painted at once, with no events in between: the
// fade holds the program for its whole length, as a modal effect should.
void FadeIn(QWidget* window);
void FadeOut(QWidget* window);

// The window's opacity where the platform can show it; a Wayland client
// cannot, so there a fade keeps its timing and changes nothing.
void SetOpacity(QWidget* window, double opacity);

}  // namespace ui
