// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMargins>
#include <optional>

class QWidget;

namespace ui {

// The frame the X11 window manager will draw around a modal dialog of the
// owner that is not on the screen, in logical pixels. A dialog shown before
// has the manager's last word on its frame; for one never shown, a window
// of its kind that is never mapped is asked about where the manager
// announces such requests (_NET_REQUEST_FRAME_EXTENTS), with a wait of at
// most a fifth of a second. None where no manager tells.
std::optional<QMargins> DialogFrame(const QWidget* dialog, const QWidget* owner);

}  // namespace ui
