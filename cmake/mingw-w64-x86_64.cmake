# SPDX-License-Identifier: GPL-3.0-or-later
# Windows 7 and later on x86-64.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(QUIRVANTOR_MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
