// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/xsession/session_bus.h"

#include <filesystem>
#include <stdexcept>
#include <stdlib.h>
#include <thread>

#include "tools/xsession/launch.h"

namespace xsession {

// Runs a private dbus-daemon on a socket in a new temporary folder, polling until the socket file
// appears, and on stop ends the daemon before deleting the folder.
SessionBus::SessionBus(double timeoutSeconds, const std::vector<std::string>& environment) {
  folder_ = MakeTemporaryFolder("quirvantor-bus");
  const std::string socket = folder_ + "/bus";
  address_ = "unix:path=" + socket;
  // The bare name drops the variable, but a caller's "DISPLAY=:90" still gets through, as
  // EnvironmentWith appends every assignment.
  std::vector<std::string> changes{"DISPLAY"};
  changes.insert(changes.end(), environment.begin(), environment.end());
  pid_ = Spawn({"dbus-daemon", "--session", "--nofork", "--address=" + address_}, EnvironmentWith(changes), true);
  const auto deadline = Clock::now() + Seconds(timeoutSeconds);
  while (pid_ > 0 && !std::filesystem::exists(socket)) {
    if (Clock::now() > deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (pid_ < 0 || !std::filesystem::exists(socket)) {
    // The destructor does not run when a constructor throws, so the cleanup happens here.
    stop();
    throw std::runtime_error("dbus-daemon did not start in time (is it installed?)");
  }
}

SessionBus::~SessionBus() { stop(); }

void SessionBus::stop() {
  if (pid_ > 0) Terminate(pid_, 2);
  pid_ = -1;
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

}  // namespace xsession
