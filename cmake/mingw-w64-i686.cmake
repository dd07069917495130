# SPDX-License-Identifier: GPL-3.0-or-later
# Windows XP SP3 and later on 32-bit x86, processors without SSE2 among them
# (the Athlon XP): x87 code only, and no call our own code makes that XP lacks.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(QUIRVANTOR_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
string(APPEND CMAKE_C_FLAGS_INIT " -march=pentium3 -mno-sse2 -mfpmath=387 -D_WIN32_WINNT=0x0501 -DWINVER=0x0501")
string(APPEND CMAKE_CXX_FLAGS_INIT " -march=pentium3 -mno-sse2 -mfpmath=387 -D_WIN32_WINNT=0x0501 -DWINVER=0x0501")
