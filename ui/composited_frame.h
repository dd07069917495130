// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ui {

// Until a compositing manager has drawn the window's area once since the
// window's latest paint, at most kComposedFrameWaitMs; events other than the
// user's are handled meanwhile. A fade run before that frame is lost to a
// compositor that draws at the display's refresh rate (KWin): the first steps
// reach it before it has the window at all, and it shows the end at once.
// Returns at once where no compositor runs, or off X11. True when the frame
// came.
bool AwaitComposedFrame(QWidget* window);

// As long as the Win32 front-end waits under Wine: long enough for a frame
// of a busy compositor, short enough to go unnoticed where none comes.
inline constexpr int kComposedFrameWaitMs = 300;

}  // namespace ui
