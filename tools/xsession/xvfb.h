// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <sys/types.h>

namespace xsession {

// A virtual X server of the caller's own: no desktop, window manager or
// compositor of the machine takes part, and every run sees the same empty
// screen. The server ends with this object.
class Xvfb {
 public:
  // Width x height x depth of the one screen.
  static constexpr const char* kScreen = "1024x768x24";

  // Takes the first free display from :90 on; throws std::runtime_error when
  // no server accepts connections within timeoutSeconds.
  explicit Xvfb(double timeoutSeconds, std::string screen = kScreen);
  ~Xvfb();
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;

  const std::string& display() const { return display_; }

 private:
  bool tryStart(int number, double timeoutSeconds);
  void stop();

  std::string screen_;
  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace xsession
