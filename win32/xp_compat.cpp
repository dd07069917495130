// SPDX-License-Identifier: GPL-3.0-or-later
// Windows XP has no GetTickCount64, which the static thread library of the
// runtime imports for its timeouts. Neither program starts threads of its
// own; an entry of theirs for the import keeps them loadable on XP, counting
// from GetTickCount, which wraps after 49.7 days.
#include <windows.h>

namespace {
ULONGLONG WINAPI TickCount64() { return GetTickCount(); }
}  // namespace

extern "C" {
ULONGLONG(WINAPI* quirvantor_GetTickCount64)() __asm__("__imp__GetTickCount64@0") = TickCount64;
}
