// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording_view.h"

#include <optional>

namespace behaviourtest {

namespace {

// Shortens a log in one pass from front to back: StepOf recognises opacity lines, Collapsed joins
// neighbouring ones into fades and copies other lines unchanged.
struct Step {
  std::string window;
  int alpha;
};

std::optional<Step> StepOf(const std::string& line) {
  const std::size_t at = line.find(" opacity ");
  if (at == std::string::npos) return std::nullopt;
  // The 9 is the length of " opacity " with both spaces; stoi throws if no number follows.
  return Step{line.substr(0, at), std::stoi(line.substr(at + 9))};
}

}  // namespace

Log Collapsed(const Log& log) {
  Log out;
  for (std::size_t i = 0; i < log.size();) {
    const std::optional<Step> first = StepOf(log[i]);
    std::size_t end = i + 1;
    if (first) {
      int direction = 0;
      for (int last = first->alpha; end < log.size(); ++end) {
        const std::optional<Step> next = StepOf(log[end]);
        if (!next || next->window != first->window) break;
        const int step = next->alpha - last;
        // The first step sets the direction. A line that breaks the run starts the next one: 0, 1,
        // 2, 1 gives "fade 0..2" and then "opacity 1".
        if ((step != 1 && step != -1) || (direction != 0 && step != direction)) break;
        direction = step;
        last = next->alpha;
      }
    }
    if (end - i > 1) {
      out.push_back(first->window + " fade " + std::to_string(first->alpha) + ".." +
                    std::to_string(StepOf(log[end - 1])->alpha));
    } else {
      out.push_back(log[i]);
    }
    i = end;
  }
  return out;
}

}  // namespace behaviourtest
