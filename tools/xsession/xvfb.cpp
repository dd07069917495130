// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/xsession/xvfb.h"

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <utility>
#include <unistd.h>
#include <xcb/xcb.h>

#include "tools/xsession/launch.h"

namespace xsession {

namespace {

bool Exists(const std::string& path) {
  struct stat info{};
  return stat(path.c_str(), &info) == 0;
}

// A display is taken when its lock file or socket is there, even if stale.
bool DisplayTaken(int number) {
  const std::string n = std::to_string(number);
  return Exists("/tmp/.X" + n + "-lock") || Exists("/tmp/.X11-unix/X" + n);
}

// The process that holds a display: its lock file holds the number.
pid_t LockHolder(int number) {
  std::ifstream lock("/tmp/.X" + std::to_string(number) + "-lock");
  long pid = -1;
  lock >> pid;
  return static_cast<pid_t>(pid);
}

bool Accepts(const std::string& display) {
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  const bool ok = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return ok;
}

}  // namespace

Xvfb::Xvfb(double timeoutSeconds, std::string screen) : screen_(std::move(screen)) {
  for (int number = 90; number < 190; ++number) {
    if (DisplayTaken(number)) continue;
    if (tryStart(number, timeoutSeconds)) return;
  }
  throw std::runtime_error("no Xvfb server could be started on displays :90 to :189");
}

Xvfb::~Xvfb() { stop(); }

bool Xvfb::tryStart(int number, double timeoutSeconds) {
  // Not ":" + std::to_string(): GCC 12 gives a false -Wrestrict warning for it.
  const std::string display = std::string(":").append(std::to_string(number));
  pid_ = Spawn({"Xvfb", display, "-noreset", "-screen", "0", screen_}, EnvironmentWith({}), true);
  if (pid_ < 0) throw std::runtime_error("fork failed");
  const auto deadline = Clock::now() + Seconds(timeoutSeconds);
  while (Clock::now() < deadline) {
    int status = 0;
    // Another server took the display meanwhile, or Xvfb is missing.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
        throw std::runtime_error("Xvfb cannot be run (is the xvfb package installed?)");
      return false;
    }
    // Another program's server may have taken the display a moment before
    // this one, which then ends: only a server of this one's counts.
    if (LockHolder(number) == pid_ && Accepts(display)) {
      display_ = display;
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  stop();
  throw std::runtime_error("Xvfb " + display + " accepted no connection in time");
}

void Xvfb::stop() {
  if (pid_ > 0) Terminate(pid_, 3.0);
  pid_ = -1;
}

}  // namespace xsession
