// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRect>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace x11test {

// Samples the brightness of an area of the screen, as fast as the server
// answers, on a connection and a thread of its own: the program's fades hold
// its own thread while they run.
class BrightnessRecorder {
 public:
  BrightnessRecorder(const std::string& display, QRect area);
  ~BrightnessRecorder();
  BrightnessRecorder(const BrightnessRecorder&) = delete;
  BrightnessRecorder& operator=(const BrightnessRecorder&) = delete;

  // Ends the sampling; the levels in the order seen, each once per run.
  std::vector<std::uint64_t> stop();

 private:
  std::atomic<bool> running_{true};
  std::vector<std::uint64_t> levels_;
  std::thread thread_;
};

// Counts the opacity changes a window asks the compositor for while it is
// mapped. The screen shows a fade only as often as the compositor gets to
// draw, which a busy machine makes rare; the server reports every change.
class OpacityRecorder {
 public:
  // Without a window: every top-level window there now or created from now
  // on. onChange, if given, is called on the recorder's thread with the
  // count after each change.
  OpacityRecorder(const std::string& display, xcb_window_t window = XCB_WINDOW_NONE,
                  std::function<void(int)> onChange = {});
  ~OpacityRecorder();
  OpacityRecorder(const OpacityRecorder&) = delete;
  OpacityRecorder& operator=(const OpacityRecorder&) = delete;

  // Ends the recording; the changes the server had reported by then while
  // the window was mapped.
  int stop();

 private:
  std::atomic<bool> running_{true};
  int changes_ = 0;
  std::thread thread_;
};

// How many different levels a recording passed through.
std::size_t DistinctLevels(const std::vector<std::uint64_t>& levels);

}  // namespace x11test
