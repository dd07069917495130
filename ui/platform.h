// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <string>
#include <string_view>

namespace ui {

// The displays the environment names, and whether each answers.
struct Displays {
  std::string x;        // DISPLAY
  bool xReachable = false;  // ProbeDisplays leaves that to Qt's own connection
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

// Reads DISPLAY and WAYLAND_DISPLAY and tries the Wayland socket. The X
// server is not tried here: a connection of its own would cost the start a
// second one, so Qt's connection is the check (see ChooseStart).
Displays ProbeDisplays();

// The choice made before Qt knows whether the X server answers: as though it
// does, with Wayland after X where Wayland is the one left ("xcb;wayland"),
// and the line to print should Qt find no display it can open.
struct StartChoice {
  PlatformChoice choice;
  std::string failure;  // empty where no X server is tried
};
StartChoice ChooseStart(std::string_view requested, Displays displays);

// Qt's words on an X server that does not answer, or on a platform it could
// not load: while Qt opens its display they go unsaid, since the program
// says it in one line of its own.
bool IsUnansweredDisplay(const char* category, const QString& message);

}  // namespace ui
