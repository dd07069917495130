// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/script.h"

#include <cstdio>

namespace web {

// Collects the steps of one event as JSON text and hands them over as an array. Steps other than
// opacity go straight into the list, while a run of opacity levels stays open in fade_ until
// another step, a break in the run or take() closes it, which keeps everything in the order it
// happened.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would be escaped as control
    // characters without this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;  // UTF-8 passes through as it is
    }
  }
  return out + '"';
}

void Script::add(std::string step) {
  closeFade();
  steps_.push_back("{" + step + "}");
}

// Levels 10, 11, 12 grow one fade from 10 to 12; a following 11 turns back, so that fade is closed
// and a new one starts at 11. A repeated level also starts a new one.
void Script::opacity(std::string_view window, int alpha) {
  if (fade_.open && fade_.window == window) {
    const int step = fade_.to - fade_.from;
    const int next = alpha - fade_.to;
    const bool oneApart = next == 1 || next == -1;
    // The direction is set by the second level; a turn starts a new fade.
    if (oneApart && (step == 0 || (step > 0) == (next > 0))) {
      fade_.to = alpha;
      return;
    }
  }
  closeFade();
  fade_ = {true, std::string(window), alpha, alpha};
}

void Script::closeFade() {
  if (!fade_.open) return;
  fade_.open = false;
  const std::string members = "\"w\":" + Quoted(fade_.window);
  // A run of a single level has nothing to play over time and goes out as a plain opacity step.
  if (fade_.from == fade_.to) {
    steps_.push_back("{\"op\":\"opacity\"," + members + ",\"v\":" + std::to_string(fade_.to) + "}");
  } else {
    steps_.push_back("{\"op\":\"fade\"," + members + ",\"from\":" + std::to_string(fade_.from) +
                     ",\"to\":" + std::to_string(fade_.to) + "}");
  }
}

std::string Script::take() {
  closeFade();
  std::string out = "[";
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    if (i) out += ',';
    out += steps_[i];
  }
  steps_.clear();
  return out + "]";
}

}  // namespace web
