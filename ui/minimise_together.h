// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ui {

// While the modal dialog is shown, it and the main window it blocks are
// minimised and brought back together, the dialog on top: some window
// managers (KWin) minimise only the window asked for, which leaves the dialog
// alone on the desktop, or the blocked main window behind it.
void MinimiseTogether(QWidget* dialog, QWidget* mainWindow);

}  // namespace ui
