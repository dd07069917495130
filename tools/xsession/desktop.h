// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

#include "tools/xsession/session_bus.h"
#include "tools/xsession/xvfb.h"

namespace xsession {

// A private desktop for tests that need what only a real X server does:
// mapping, exposure, activation and focus between windows, and what ends up
// on the screen. Xvfb, then a window manager (openbox unless told otherwise)
// and a compositor (xcompmgr; KWin's own under KWin), each waited for until
// it has taken over its part; all of them end with this object.
class Desktop {
 public:
  struct Parts {
    // The window manager's program: openbox, icewm, fluxbox or kwin_x11;
    // none when null.
    const char* windowManager = "openbox";
    // xcompmgr; under KWin, KWin's own compositor instead.
    bool compositor = true;
    const char* screen = Xvfb::kScreen;
  };

  // Throws std::runtime_error when a part cannot be started in time.
  explicit Desktop(Parts parts);
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  const std::string& display() const { return server_.display(); }

 private:
  pid_t startOwner(const char* program, const char* selection, const std::vector<std::string>& environment = {});
  // Waits until the part owns the selection; ends it and throws when it
  // does not in time, or throws when it ended.
  void awaitOwner(pid_t pid, const std::string& part, const char* selection) const;
  void startKWin(bool composited);
  void waitUntilManaging();

  void stop();

  Xvfb server_;
  // The window manager's home: it reads no settings of the user's and writes
  // none there.
  std::string home_;
  // For a window manager that wants one.
  std::unique_ptr<SessionBus> bus_;
  pid_t windowManager_ = -1;
  pid_t compositor_ = -1;
};

}  // namespace xsession
