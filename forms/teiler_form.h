// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "forms/form.h"

namespace forms {

// The divider dialog, collapsed, as it is before the start-up step.
const Form& TeilerForm();
std::span<const Text> TeilerTexts();
std::span<const Text> TeilerAccessibleNames();

// Each row of a divider group: its check box and its threshold field, for the
// dividers of bands 1 to 3.
struct DividerRow {
  std::string_view divider;
  std::string_view threshold;
};
inline constexpr std::array<DividerRow, 3> kPciRows{{{"CBOXpci1", "EDITpci2"}, {"CBOXpci2", "EDITpci3"},
                                                     {"CBOXpci3", "EDITpci4"}}};
inline constexpr std::array<DividerRow, 3> kAgpRows{{{"CBOXagp1", "EDITagp2"}, {"CBOXagp2", "EDITagp3"},
                                                     {"CBOXagp3", "EDITagp4"}}};

// What the separate AGP dividers change: the dialog's client height (the
// frame around it is the window manager's, taller on some desktops than the
// 27 pixels the layout was drawn with), where its close button stands, and
// the PCI group's caption, which names the PCI dividers alone while the AGP
// group is shown.
struct TeilerState {
  int clientHeight;
  int closeTop;
  Text pciCaption;
};
inline constexpr TeilerState kCollapsed{192, 160, {"GBOXpci", "AGP / PCI", "Teiler für AGP u. PCI"}};
inline constexpr TeilerState kExpanded{317, 288, {"GBOXpci", "PCI", "Teiler für PCI"}};

}  // namespace forms
