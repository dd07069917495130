// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

#include "behaviour/view.h"

class QWidget;

namespace ui {

// The caption of the program's message boxes: the executable's file name up
// to its first dot.
std::string ProgramBoxCaption();

// A box over the window with an OK button, modal until confirmed: plain, or
// the error report with the error icon.
void ShowBox(QWidget* window, behaviour::Box kind, std::string_view caption, std::string_view text);

}  // namespace ui
