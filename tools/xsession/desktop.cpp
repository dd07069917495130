// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/xsession/desktop.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

#include "tools/xsession/launch.h"

namespace xsession {

namespace {

constexpr double kStartSeconds = 20;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

bool Owned(xcb_connection_t* connection, xcb_atom_t selection) {
  xcb_get_selection_owner_reply_t* reply =
      xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
  const bool owned = reply && reply->owner != XCB_WINDOW_NONE;
  std::free(reply);
  return owned;
}

bool HasRootProperty(xcb_connection_t* connection, xcb_atom_t property) {
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, root, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1), nullptr);
  const bool there = reply && reply->type != XCB_ATOM_NONE;
  std::free(reply);
  return there;
}

}  // namespace

Desktop::Desktop(Parts parts) : server_(kStartSeconds, parts.screen) {
  home_ = MakeTemporaryFolder("quirvantor-desktop");
  // Each part announces that it has taken over by owning its selection.
  try {
    if (parts.windowManager && std::strcmp(parts.windowManager, "kwin_x11") == 0) {
      startKWin(parts.compositor);
    } else {
      if (parts.windowManager) windowManager_ = startOwner(parts.windowManager, "WM_S0");
      if (parts.compositor) compositor_ = startOwner("xcompmgr", "_NET_WM_CM_S0");
    }
  } catch (...) {
    stop();
    throw;
  }
}

void Desktop::startKWin(bool composited) {
  // KWin and the services its bus starts for it (the global shortcuts'
  // daemon among them) keep their settings and sockets in the desktop's
  // home: in the user's they would outlive the desktop, and Qt would make
  // itself a runtime folder in /tmp that nobody removes.
  const std::string runtime = home_ + "/runtime";
  std::filesystem::create_directory(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  // The bus starts those services on the desktop's display: the global
  // shortcuts' daemon aborts without one, and KWin then waits some 15
  // seconds for it before its compositor comes up. The cache is named
  // outright: without XDG_CACHE_HOME, Mesa (KWin's compositor draws with it)
  // takes the home folder from the password database, not from HOME.
  const std::vector<std::string> environment{
      "HOME=" + home_,   "XDG_RUNTIME_DIR=" + runtime, "DISPLAY=" + display(), "QT_QPA_PLATFORM=xcb",
      "XDG_CONFIG_HOME", "XDG_DATA_HOME",              "XDG_CACHE_HOME=" + home_ + "/.cache"};
  // KWin talks to the session's other parts over D-Bus: on a bus of its own
  // here, so that it meets no desktop of the user's.
  bus_ = std::make_unique<SessionBus>(kStartSeconds, environment);
  std::vector<std::string> changes = environment;
  changes.push_back("DBUS_SESSION_BUS_ADDRESS=" + bus_->address());
  // KWin composites itself, with OpenGL on llvmpipe under Xvfb, as on a
  // KDE desktop; its compositor comes up a moment after the manager, and
  // the desktop is ready once both have.
  if (!composited) changes.emplace_back("KWIN_COMPOSE=N");
  windowManager_ = startOwner("kwin_x11", "WM_S0", changes);
  waitUntilManaging();
  if (composited) awaitOwner(windowManager_, "kwin_x11's compositor", "_NET_WM_CM_S0");
}

void Desktop::waitUntilManaging() {
  // KWin owns WM_S0 well before it manages windows: it builds its workspace
  // after that, with a blocking call to the shortcuts' daemon for each of its
  // shortcuts, which on a loaded machine has taken over 20 s. A window shown
  // meanwhile is mapped only then, and a test would wait for it against its
  // own deadline. The workspace announces itself with the window that
  // _NET_SUPPORTING_WM_CHECK names.
  xcb_connection_t* connection = xcb_connect(display().c_str(), nullptr);
  const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
  const auto deadline = Clock::now() + Seconds(kStartSeconds);
  bool managing = false;
  while (!(managing = HasRootProperty(connection, check)) && Clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  xcb_disconnect(connection);
  if (!managing) throw std::runtime_error("kwin_x11 did not set up its workspace in time");
}

Desktop::~Desktop() { stop(); }

void Desktop::stop() {
  if (compositor_ > 0) Terminate(compositor_, 2);
  if (windowManager_ > 0) Terminate(windowManager_, 2);
  bus_.reset();
  compositor_ = windowManager_ = -1;
  std::error_code ignored;
  std::filesystem::remove_all(home_, ignored);
}

pid_t Desktop::startOwner(const char* program, const char* selection, const std::vector<std::string>& environment) {
  std::vector<std::string> changes{"DISPLAY=" + display(), "HOME=" + home_};
  changes.insert(changes.end(), environment.begin(), environment.end());
  const pid_t pid = Spawn({program}, EnvironmentWith(changes), true);
  if (pid < 0) throw std::runtime_error("fork failed");
  awaitOwner(pid, program, selection);
  return pid;
}

void Desktop::awaitOwner(pid_t pid, const std::string& part, const char* selection) const {
  xcb_connection_t* connection = xcb_connect(display().c_str(), nullptr);
  const xcb_atom_t atom = Atom(connection, selection);
  const auto deadline = Clock::now() + Seconds(kStartSeconds);
  std::string failure;
  while (!Owned(connection, atom)) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      failure = part + " ended at start (is it installed?)";
      break;
    }
    if (Clock::now() > deadline) {
      Terminate(pid, 1);
      failure = part + " did not start in time";
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  xcb_disconnect(connection);
  if (!failure.empty()) throw std::runtime_error(failure);
}

}  // namespace xsession
