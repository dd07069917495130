// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform.h"

#include <QDir>
#include <QtGlobal>
#include <cstdio>
#include <cstring>
#include <QLibraryInfo>
#include <cstdlib>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace ui {

namespace {

// Decides between X11 and Wayland from the environment and words the error when neither will do.
// ProbeDisplays gathers the facts and tests Wayland by connecting to its socket. ChooseStart runs
// ChoosePlatform on them twice, with X taken as answering and as silent, so that X itself need not
// be tried here. IsUnansweredDisplay recognises the messages Qt logs when its own attempt at a
// display fails.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// A Wayland display is a socket, by absolute path or in XDG_RUNTIME_DIR.
bool WaylandAnswers(const std::string& name) {
  if (name.empty()) return false;
  const std::string runtime = Env("XDG_RUNTIME_DIR");
  if (name.front() != '/' && runtime.empty()) return false;
  const std::string path = name.front() == '/' ? name : runtime + "/" + name;
  sockaddr_un address{};
  // The path must leave room for a terminating zero, which the zeroed address supplies: where
  // sun_path has 108 bytes, as on Linux, 107 characters still fit.
  if (path.size() >= sizeof(address.sun_path)) return false;
  address.sun_family = AF_UNIX;
  path.copy(address.sun_path, path.size());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool ok = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  close(fd);
  return ok;
}

bool WaylandPluginInstalled() {
  const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
  return !platforms.entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty();
}

std::string Unreachable(const char* variable, const std::string& value) {
  return std::string(variable) + " (" + value + ")";
}

// Names the displays that were tried; an empty one was not.
std::string CannotReach(const std::string& x, const std::string& wayland) {
  std::string named;
  if (!x.empty()) named = Unreachable("DISPLAY", x);
  if (!wayland.empty()) {
    if (!named.empty()) named += " nor ";
    named += Unreachable("WAYLAND_DISPLAY", wayland);
  }
  return "quirvantor: cannot reach the display named by " + named;
}

}  // namespace

// An empty platform with an empty error leaves the request as it stands. Without a request X comes
// first, and Wayland is chosen only if X is unreachable and the plugin is there.
PlatformChoice ChoosePlatform(std::string_view requested, const Displays& d) {
  const bool wantsX = requested.starts_with("xcb");
  const bool wantsWayland = requested.starts_with("wayland");
  // offscreen, vnc and the like need no display.
  if (!requested.empty() && !wantsX && !wantsWayland) return {};
  if (d.x.empty() && d.wayland.empty())
    return {"", "quirvantor: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)"};
  if (wantsX) return d.xReachable ? PlatformChoice{} : PlatformChoice{"", CannotReach(d.x, "")};
  if (wantsWayland) {
    return d.waylandReachable ? PlatformChoice{}
                              : PlatformChoice{"", CannotReach("", d.wayland)};
  }
  if (d.xReachable) return {"xcb", ""};
  if (d.waylandReachable && d.waylandPlugin) return {"wayland", ""};
  if (d.waylandReachable)
    return {"", CannotReach(d.x, "") + ", and Qt's Wayland platform (qt6-wayland) is not installed"};
  return {"", CannotReach(d.x, d.wayland)};
}

Displays ProbeDisplays() {
  Displays d;
  d.x = Env("DISPLAY");
  d.wayland = Env("WAYLAND_DISPLAY");
  d.waylandReachable = WaylandAnswers(d.wayland);
  // The plugin directory is listed only when a compositor has answered.
  d.waylandPlugin = d.waylandReachable && WaylandPluginInstalled();
  return d;
}

StartChoice ChooseStart(std::string_view requested, Displays displays) {
  displays.xReachable = !displays.x.empty();
  const PlatformChoice answering = ChoosePlatform(requested, displays);
  displays.xReachable = false;
  const PlatformChoice silent = ChoosePlatform(requested, displays);
  // Where it makes no difference whether X answers, no X server is tried.
  if (!answering.error.empty() ||
      (answering.platform == silent.platform && answering.error == silent.error))
    return {answering, ""};
  // X is the only hope here: with DISPLAY ":0" and no Wayland, this gives "xcb" and, beside it,
  // the message for the case that X stays silent.
  if (silent.platform != "wayland") return {answering, silent.error};
  // Wayland after X: should the compositor fail Qt too, both were tried.
  displays.waylandReachable = false;
  // Both displays now count as unreachable, so the message names both, as in "DISPLAY (:0) nor
  // WAYLAND_DISPLAY (wayland-0)".
  return {{"xcb;wayland", ""}, ChoosePlatform(requested, displays).error};
}

namespace {
bool StartsWith(const QString& text, const char* start) { return text.startsWith(QLatin1String(start)); }
}  // namespace

// The category must match in full, the message only at its start, since Qt goes on with details
// such as the display's name. The category must not be null.
bool IsUnansweredDisplay(const char* category, const QString& message) {
  return (std::strcmp(category, "qt.qpa.xcb") == 0 && StartsWith(message, "could not connect to display")) ||
         (std::strcmp(category, "qt.qpa.plugin") == 0 &&
          StartsWith(message, "Could not load the Qt platform plugin"));
}

}  // namespace ui
