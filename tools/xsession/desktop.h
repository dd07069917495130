// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <sys/types.h>

#include "tools/xsession/xvfb.h"

namespace xsession {

// A private desktop for tests that need what only a real X server does:
// mapping, exposure, activation and focus between windows, and what ends up
// on the screen. Xvfb, then openbox and the xcompmgr compositor, each waited
// for until it has taken over its part; all of them end with this object.
class Desktop {
 public:
  struct Parts {
    bool windowManager = true;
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
  pid_t startOwner(const char* program, const char* selection);

  Xvfb server_;
  pid_t windowManager_ = -1;
  pid_t compositor_ = -1;
};

}  // namespace xsession
