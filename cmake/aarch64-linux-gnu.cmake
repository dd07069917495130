# SPDX-License-Identifier: GPL-3.0-or-later
# 64-bit ARM Linux, cross-built with Debian's aarch64-linux-gnu compilers
# against the arm64 packages installed beside the amd64 ones (Debian's
# multiarch: dpkg --add-architecture arm64). The programs and tests run here
# through qemu-aarch64, never through a binfmt entry.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(QUIRVANTOR_TRIPLE aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${QUIRVANTOR_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${QUIRVANTOR_TRIPLE}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${QUIRVANTOR_TRIPLE})

# Libraries, headers and CMake packages from the arm64 packages' multiarch
# folders (by CMAKE_LIBRARY_ARCHITECTURE) and the cross compilers' own;
# programs (Qt's moc among them) of the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${QUIRVANTOR_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${QUIRVANTOR_TRIPLE}/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
# Qt's target libraries are the arm64 packages'; its tools that run at build
# time (moc, rcc, uic) come from the amd64 packages.
set(Qt6_DIR /usr/lib/${QUIRVANTOR_TRIPLE}/cmake/Qt6 CACHE PATH "")
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")

# The arithmetic exactly as written, as on every other target.
set(CMAKE_C_FLAGS_INIT "-ffp-contract=off")
set(CMAKE_CXX_FLAGS_INIT "-ffp-contract=off")

# The tests, test discovery and the programs run at build time go through the
# emulator. Its root is the system's own: the programs find the arm64 C
# library where the arm64 packages put it, with the loader of the same build.
# (The cross compilers' copy in /usr/aarch64-linux-gnu is another build of
# it, and its loader with the arm64 packages' libc.so.6 leaves a forked child
# spinning before it execs anything.)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-aarch64 -L /)
