// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/map_watch.h"

#include <algorithm>
#include <cstdlib>
#include <poll.h>
#include <stdexcept>
#include <xcb/xcb.h>

namespace bench {

MapWatch::MapWatch(const std::string& display) : connection_(xcb_connect(display.c_str(), nullptr)) {
  // xcb_connect returns an object even on failure, and that too must be disconnected. It is done
  // here because the destructor does not run when the constructor throws.
  if (xcb_connection_has_error(connection_)) {
    xcb_disconnect(connection_);
    throw std::runtime_error("cannot connect to X server " + display);
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
  root_ = screen->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  // Checked: the selection must be in force before the first program starts.
  xcb_generic_error_t* error = xcb_request_check(
      connection_, xcb_change_window_attributes_checked(connection_, root_, XCB_CW_EVENT_MASK, &mask));
  if (error) {
    std::free(error);
    xcb_disconnect(connection_);
    throw std::runtime_error("cannot watch the root window of " + display);
  }
}

MapWatch::~MapWatch() { xcb_disconnect(connection_); }

void MapWatch::drain() {
  // A round trip makes the server deliver everything it has sent so far.
  std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
}

// Reads queued events up to the first top-level map and leaves later ones in the queue, which is
// why drain() is needed before the next program. It never blocks; an empty queue gives false.
bool MapWatch::takeMap() {
  bool mapped = false;
  while (!mapped) {
    xcb_generic_event_t* event = xcb_poll_for_event(connection_);
    if (!event) break;
    // The top bit marks events sent by another client with SendEvent; the mask removes it before
    // the type is compared.
    if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
      const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
      mapped = map->event == root_ && !map->override_redirect;
    }
    std::free(event);
  }
  return mapped;
}

std::optional<Clock::time_point> MapWatch::waitForMap(Clock::time_point deadline,
                                                      const std::function<bool()>& gone) {
  pollfd watched{xcb_get_file_descriptor(connection_), POLLIN, 0};
  for (;;) {
    // The queue is looked at before gone(), so a map that has already arrived counts even if the
    // program has ended since. The time returned is when the event was read here.
    if (takeMap()) return Clock::now();
    // A broken connection can deliver no more maps, so waiting for the deadline would be
    // pointless.
    if (xcb_connection_has_error(connection_)) return std::nullopt;
    if (gone()) return std::nullopt;
    // Rounded down to whole milliseconds, so less than 1 ms counts as passed. With 3000 ms left
    // the poll waits at most 20 ms, with 7 ms left at most 7.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return std::nullopt;
    // Short slices: the program's end is noticed by polling, its map at once.
    poll(&watched, 1, static_cast<int>(std::min<long>(left.count(), 20)));
  }
}

}  // namespace bench
