// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one event did to the page, in order, for the page's script to play
// out. A browser cannot wait inside a handler: a box shown in the middle of
// a handler must leave on the screen what came before it and hold back what
// came after it until it is confirmed, so the steps are kept as a list
// rather than drawn as they come. A run of opacity steps of one window is
// kept as one fade, which the page plays over the time a desktop fade takes.
#include <string>
#include <string_view>
#include <vector>

namespace web {

// A JSON string literal, quotes included.
std::string Quoted(std::string_view text);

class Script {
 public:
  // A step as a JSON object's members without the braces, for example
  // "\"op\":\"text\",\"c\":\"EDITcpu\",\"v\":\"1800\"".
  void add(std::string step);
  // One opacity level of a window; consecutive levels of the same window
  // one apart in one direction join into a fade.
  void opacity(std::string_view window, int alpha);
  // The steps since the last call, as a JSON array; the script is emptied.
  std::string take();
  bool empty() const { return steps_.empty() && !fade_.open; }

 private:
  void closeFade();

  std::vector<std::string> steps_;
  struct Fade {
    bool open = false;
    std::string window;
    int from = 0;
    int to = 0;
  } fade_;
};

}  // namespace web
