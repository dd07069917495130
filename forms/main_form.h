// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "forms/form.h"

namespace forms {

// The main window with its four groups, as it is before the start-up step.
const Form& MainForm();

// What the start-up step writes in the language it chose.
std::span<const Text> MainTexts();
// What screen readers say for each field and button.
std::span<const Text> MainAccessibleNames();

// The title, and how far the blink pushes it to the right.
inline constexpr Text kTitle{"FRMquirvantor", "Vorelix", "Quirvantor"};
inline constexpr std::size_t kEnglishBlinkBlanks = 82;
inline constexpr std::size_t kGermanBlinkBlanks = 75;
// The caption of the exit sequence's fade.
inline constexpr std::string_view kExitCaption = "BYE BYE!";

// The caption the blink puts in place of this one: the title pushed to the
// right when the plain title stands, else the plain title.
std::string BlinkedCaption(std::string_view caption, Language language);

// The FSB list as the start-up step fills it, with the decimal mark in force,
// and the item whose text the field then shows.
std::array<std::string, 4> FsbItems(bool comma);
inline constexpr std::size_t kFsbShown = 1;

}  // namespace forms
