// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/xsession/weston.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "tools/xsession/launch.h"

namespace xsession {

namespace {

// Runs a headless weston in a temporary runtime folder: the constructor retries this connection
// test every 10 ms until weston answers, exits or 20 seconds pass, and stop() ends the process
// before deleting the folder.
bool Accepts(const std::string& path) {
  sockaddr_un address{};
  // A path of exactly sun_path's size is refused too, which keeps a zero byte after it in the
  // zeroed struct.
  if (path.size() >= sizeof(address.sun_path)) return false;
  address.sun_family = AF_UNIX;
  path.copy(address.sun_path, path.size());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const bool ok = fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  if (fd >= 0) close(fd);
  return ok;
}

}  // namespace

Weston::Weston() {
  runtimeDir_ = MakeTemporaryFolder("quirvantor-wayland");
  // weston creates its socket in XDG_RUNTIME_DIR, hence the path polled below.
  pid_ = Spawn({"weston", "--backend=headless-backend.so", "--socket=" + socket_, "--idle-time=0"},
               EnvironmentWith({"XDG_RUNTIME_DIR=" + runtimeDir_, "DISPLAY", "WAYLAND_DISPLAY"}), true);
  const auto deadline = Clock::now() + Seconds(20);
  while (!Accepts(runtimeDir_ + "/" + socket_)) {
    int status = 0;
    if (pid_ < 0 || waitpid(pid_, &status, WNOHANG) == pid_ || Clock::now() > deadline) {
      stop();
      throw std::runtime_error("weston did not start (is it installed?)");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

Weston::~Weston() { stop(); }

void Weston::stop() {
  if (pid_ > 0) Terminate(pid_, 2);
  pid_ = -1;
  // The error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(runtimeDir_, ignored);
}

}  // namespace xsession
