#include "recorder.h"

#include <set>

#include "x_client.h"

namespace x11test {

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
  if (thread_.joinable()) thread_.join();
  return levels_;
}

std::size_t DistinctLevels(const std::vector<std::uint64_t>& levels) {
  return std::set<std::uint64_t>(levels.begin(), levels.end()).size();
}

}  // namespace x11test
