// SPDX-License-Identifier: GPL-3.0-or-later
#include "recorder.h"

#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>
#include <set>

#include "x_client.h"

namespace x11test {

// Watches an X server from a background thread while a test goes on with other work. Each recorder
// opens its own connection inside its thread, loops until stop() clears running_, and hands over
// its result after the join. That join is what makes the plain levels_ and changes_ fields
// readable, since nothing else guards them. One recorder polls the screen and keeps a level only
// when it differs from the last, so 5, 5, 7, 5 is stored as 5, 7, 5; the other counts property
// events.
BrightnessRecorder::BrightnessRecorder(const std::string& display, QRect area)
    : thread_([this, display, area] {
        const XClient screen(display);
        while (running_) {
          const std::uint64_t level = screen.brightness(area);
          if (levels_.empty() || levels_.back() != level) levels_.push_back(level);
        }
      }) {}

BrightnessRecorder::~BrightnessRecorder() { stop(); }

std::vector<std::uint64_t> BrightnessRecorder::stop() {
  running_ = false;
  // A second call, such as the destructor's after an explicit stop(), finds nothing to join and
  // returns the same levels.
  if (thread_.joinable()) thread_.join();
  return levels_;
}

OpacityRecorder::OpacityRecorder(const std::string& display, xcb_window_t window,
                                 std::function<void(int)> onChange) {
  auto ready = std::make_shared<std::promise<void>>();
  std::future<void> selected = ready->get_future();
  thread_ = std::thread([this, display, window, ready, onChange] {
    const XClient x(display);
    xcb_connection_t* connection = x.connection();
    const xcb_atom_t opacity = x.atom("_NET_WM_WINDOW_OPACITY");
    const auto watch = [&](xcb_window_t watched) {
      const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
      xcb_change_window_attributes(connection, watched, XCB_CW_EVENT_MASK, &mask);
      xcb_flush(connection);
    };
    std::set<xcb_window_t> mapped;
    std::vector<xcb_window_t> watched{window};
    if (window == XCB_WINDOW_NONE) {
      const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
      // Selected before the children are listed, so a window created in between is reported as an
      // event instead of being missed.
      xcb_change_window_attributes(connection, x.root(), XCB_CW_EVENT_MASK, &mask);
      watched = x.children(x.root());
    }
    for (const xcb_window_t each : watched) {
      // Watching comes before asking for the map state: a window mapped in between then also sends
      // an event, and the set takes the duplicate.
      watch(each);
      if (x.viewable(each)) mapped.insert(each);
    }
    x.sync();
    ready->set_value();
    const auto handle = [&](xcb_generic_event_t* event) {
      // The top bit marks events sent by another client, so it is masked off before comparing
      // types.
      switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY:
          watch(reinterpret_cast<xcb_create_notify_event_t*>(event)->window);
          break;
        case XCB_MAP_NOTIFY:
          mapped.insert(reinterpret_cast<xcb_map_notify_event_t*>(event)->window);
          break;
        case XCB_UNMAP_NOTIFY:
          mapped.erase(reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window);
          break;
        case XCB_PROPERTY_NOTIFY: {
          const auto* change = reinterpret_cast<xcb_property_notify_event_t*>(event);
          if (change->atom == opacity && mapped.count(change->window)) {
            ++changes_;
            if (onChange) onChange(changes_);
          }
          break;
        }
      }
      std::free(event);
    };
    while (running_) {
      if (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        handle(event);
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
    // Everything the server sent before it answers this has arrived.
    x.sync();
    while (xcb_generic_event_t* event = xcb_poll_for_queued_event(connection)) handle(event);
  });
  // Returns only once the event masks are in place, so a change made right after construction is
  // counted.
  selected.wait();
}

OpacityRecorder::~OpacityRecorder() { stop(); }

int OpacityRecorder::stop() {
  running_ = false;
  if (thread_.joinable()) thread_.join();
  return changes_;
}

std::size_t DistinctLevels(const std::vector<std::uint64_t>& levels) {
  // Unlike the recording's length, this ignores returns to an earlier level: 5, 7, 5 gives 2.
  return std::set<std::uint64_t>(levels.begin(), levels.end()).size();
}

}  // namespace x11test
