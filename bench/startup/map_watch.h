// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "tools/xsession/launch.h"

struct xcb_connection_t;

namespace bench {

// The process and clock helpers are shared with the real-server tests.
using namespace xsession;

// A client of the bench's own that hears every window mapped as a child of
// the root. Without a window manager that is exactly a program's top-level
// window becoming visible; menus and tooltips (override-redirect) do not count.
class MapWatch {
 public:
  // Throws std::runtime_error when the server refuses the connection.
  explicit MapWatch(const std::string& display);
  ~MapWatch();
  MapWatch(const MapWatch&) = delete;
  MapWatch& operator=(const MapWatch&) = delete;

  // Forgets the maps and unmaps of earlier programs.
  void drain();

  // The arrival of the next top-level map; nothing when the deadline passes
  // or gone() says the program has ended.
  std::optional<Clock::time_point> waitForMap(Clock::time_point deadline,
                                              const std::function<bool()>& gone);

 private:
  bool takeMap();

  xcb_connection_t* connection_;
  unsigned root_ = 0;
};

}  // namespace bench
