#pragma once
#include <QRect>
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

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

// How many different levels a recording passed through.
std::size_t DistinctLevels(const std::vector<std::uint64_t>& levels);

}  // namespace x11test
