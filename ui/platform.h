// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

namespace ui {

// The displays the environment names, and whether each answers.
struct Displays {
  std::string x;        // DISPLAY
  bool xReachable = false;
  std::string wayland;  // WAYLAND_DISPLAY
  bool waylandReachable = false;
  bool waylandPlugin = false;  // Qt's Wayland platform is installed
};

// What the program runs on: a Qt platform to ask for (empty: what the user
// set, or Qt's own choice), or the one line that says why it cannot start.
struct PlatformChoice {
  std::string platform;
  std::string error;
};

// requested is QT_QPA_PLATFORM. An X server that answers wins, because only
// there can the program place its windows and fade them; Wayland is taken
// when it is the only display at hand.
PlatformChoice ChoosePlatform(std::string_view requested, const Displays& displays);

// Reads DISPLAY and WAYLAND_DISPLAY and tries a connection to each.
Displays ProbeDisplays();

}  // namespace ui
