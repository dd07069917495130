// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ui/platform.h"

namespace {

// Tests, as pure functions on tables, how the program chooses Qt's platform from the user's
// request and from what is known of the X and Wayland displays. The first table covers a choice
// made when it is already known whether the X server answers. The second covers the choice made
// before Qt tries the X server, where the message for a failed attempt must be ready in advance.
// No display is opened, so the tests run anywhere.
struct PlatformRow {
  const char* requested;  // QT_QPA_PLATFORM
  ui::Displays displays;
  // Empty when there is nothing to set: either the user's own request stands, or `error` says why
  // no platform can be used.
  const char* platform;
  const char* error;
};

const char kNone[] = "quirvantor: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)";

TEST(PlatformChoice, AnAnsweringXServerWinsAndAnUnreachableDisplayIsNamed) {
  // Without a request, an answering X server gives "xcb" even beside a usable Wayland display.
  // Wayland follows if it is reachable and its plugin is there; otherwise the error names each
  // display that was set. A request for "offscreen" or "vnc" needs no display and passes
  // unchecked.
  const PlatformRow rows[] = {
      {"", {}, "", kNone},
      {"", {":0", true, "", false, false}, "xcb", ""},
      {"", {":0", true, "wayland-0", true, true}, "xcb", ""},
      {"", {":49", false, "wayland-0", true, true}, "wayland", ""},
      {"", {"", false, "wayland-0", true, true}, "wayland", ""},
      {"", {":49", false, "", false, false}, "", "quirvantor: cannot reach the display named by DISPLAY (:49)"},
      {"", {"", false, "nonexistent", false, false}, "",
       "quirvantor: cannot reach the display named by WAYLAND_DISPLAY (nonexistent)"},
      {"", {":49", false, "w", false, false}, "",
       "quirvantor: cannot reach the display named by DISPLAY (:49) nor WAYLAND_DISPLAY (w)"},
      {"", {":49", false, "wayland-0", true, false}, "",
       "quirvantor: cannot reach the display named by DISPLAY (:49), and Qt's Wayland platform "
       "(qt6-wayland) is not installed"},
      // What the user asked for is kept, and checked when it needs a display.
      {"wayland", {":0", true, "wayland-0", true, true}, "", ""},
      {"xcb", {":0", true, "", false, false}, "", ""},
      {"xcb", {":49", false, "wayland-0", true, true}, "",
       "quirvantor: cannot reach the display named by DISPLAY (:49)"},
      {"wayland", {":0", true, "nonexistent", false, true}, "",
       "quirvantor: cannot reach the display named by WAYLAND_DISPLAY (nonexistent)"},
      {"xcb", {}, "", kNone},
      {"offscreen", {}, "", ""},
      {"vnc", {":49", false, "", false, false}, "", ""},
  };
  for (const PlatformRow& row : rows) {
    SCOPED_TRACE(std::string(row.requested) + " DISPLAY=" + row.displays.x +
                 " WAYLAND_DISPLAY=" + row.displays.wayland);
    const ui::PlatformChoice choice = ui::ChoosePlatform(row.requested, row.displays);
    EXPECT_EQ(choice.platform, row.platform);
    EXPECT_EQ(choice.error, row.error);
  }
}

struct StartRow {
  const char* requested;
  ui::Displays displays;  // xReachable is left to Qt's connection
  const char* platform;
  const char* error;
  const char* failure;  // when Qt cannot open the X display
};

TEST(PlatformChoice, BeforeQtTriesTheXServerTheLineForItsSilenceIsReady) {
  const char* const x0 = "quirvantor: cannot reach the display named by DISPLAY (:0)";
  // The X display counts as unreachable in all rows, yet "xcb" is still chosen where DISPLAY is
  // set and nothing else was requested. In "xcb;wayland" Qt tries the names from left to right, so
  // the failure line has to cover both displays.
  const StartRow rows[] = {
      {"", {":0", false, "", false, false}, "xcb", "", x0},
      {"", {":0", false, "wayland-0", true, true}, "xcb;wayland", "",
       "quirvantor: cannot reach the display named by DISPLAY (:0) nor WAYLAND_DISPLAY (wayland-0)"},
      {"", {":0", false, "wayland-0", true, false}, "xcb", "",
       "quirvantor: cannot reach the display named by DISPLAY (:0), and Qt's Wayland platform "
       "(qt6-wayland) is not installed"},
      {"", {":0", false, "w", false, false}, "xcb", "",
       "quirvantor: cannot reach the display named by DISPLAY (:0) nor WAYLAND_DISPLAY (w)"},
      {"xcb", {":0", false, "wayland-0", true, true}, "", "", x0},
      // No X server is tried: nothing to say for it.
      {"wayland", {":0", false, "wayland-0", true, true}, "", "", ""},
      {"", {"", false, "wayland-0", true, true}, "wayland", "", ""},
      {"offscreen", {":0", false, "", false, false}, "", "", ""},
      {"", {}, "", kNone, ""},
  };
  for (const StartRow& row : rows) {
    SCOPED_TRACE(std::string(row.requested) + " DISPLAY=" + row.displays.x +
                 " WAYLAND_DISPLAY=" + row.displays.wayland);
    const ui::StartChoice start = ui::ChooseStart(row.requested, row.displays);
    EXPECT_EQ(start.choice.platform, row.platform);
    EXPECT_EQ(start.choice.error, row.error);
    // An empty failure line belongs to the starts that do not try X, among them the one that
    // already ends in an error.
    EXPECT_EQ(start.failure, row.failure);
  }
}

}  // namespace
