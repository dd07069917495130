// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the program by a test: every connection to an X server's
// socket that succeeds adds a line to the file QUIRVANTOR_CONNECT_LOG names.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>

extern "C" int connect(int fd, const sockaddr* address, socklen_t length) {
  using Connect = int (*)(int, const sockaddr*, socklen_t);
  static const auto real = reinterpret_cast<Connect>(dlsym(RTLD_NEXT, "connect"));
  const int result = real(fd, address, length);
  const char* log = std::getenv("QUIRVANTOR_CONNECT_LOG");
  if (result != 0 || !log || !address || address->sa_family != AF_UNIX) return result;
  const auto* local = reinterpret_cast<const sockaddr_un*>(address);
  const std::size_t header = offsetof(sockaddr_un, sun_path);
  const std::size_t room = length > header ? length - header : 0;
  // An abstract socket's name starts with a zero byte and fills the rest.
  std::string path(local->sun_path, room);
  if (!path.empty() && path[0] == '\0') path[0] = '@';
  path.resize(std::strlen(path.c_str()));
  if (path.find("/.X11-unix/X") == std::string::npos) return result;
  if (std::FILE* file = std::fopen(log, "a")) {
    std::fprintf(file, "%s\n", path.c_str());
    std::fclose(file);
  }
  return result;
}
