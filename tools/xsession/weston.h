// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <sys/types.h>

namespace xsession {

// A headless Wayland compositor of the caller's own, with a private runtime
// folder (mode 0700, as Wayland clients demand); both end with this object.
class Weston {
 public:
  // Throws std::runtime_error when weston does not accept clients in time.
  Weston();
  ~Weston();
  Weston(const Weston&) = delete;
  Weston& operator=(const Weston&) = delete;

  const std::string& runtimeDir() const { return runtimeDir_; }
  const std::string& socket() const { return socket_; }

 private:
  void stop();

  std::string runtimeDir_;
  std::string socket_ = "quirvantor-test";
  pid_t pid_ = -1;
};

}  // namespace xsession
