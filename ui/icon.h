// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIcon>

namespace ui {

// The program's icon as the window manager shows it: drawn from its SVG at
// build time in 16, 32, 64 and 128 pixels, so that setting it loads no SVG
// library and no image-format plugin.
QIcon WindowIcon();

}  // namespace ui
