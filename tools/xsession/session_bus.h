// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

namespace xsession {

// A D-Bus session bus of the caller's own, in a folder of its own, named to
// no X server: what is started on it meets no desktop of the user's. The bus
// ends with this object.
class SessionBus {
 public:
  // Throws std::runtime_error when the bus does not listen within timeoutSeconds.
  // environment changes what the bus, and so every service it starts on
  // demand, runs with ("NAME=value", or "NAME" to remove).
  explicit SessionBus(double timeoutSeconds, const std::vector<std::string>& environment = {});
  ~SessionBus();
  SessionBus(const SessionBus&) = delete;
  SessionBus& operator=(const SessionBus&) = delete;

  // For DBUS_SESSION_BUS_ADDRESS.
  const std::string& address() const { return address_; }

 private:
  void stop();

  std::string folder_;
  std::string address_;
  pid_t pid_ = -1;
};

}  // namespace xsession
