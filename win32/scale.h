// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tables' pixels were drawn at 96 DPI. Above it every place, size and
// font grows by DPI / 96, so that the windows keep their proportions and
// stay crisp: the manifest declares the program DPI-aware, so the system
// draws it at its own pixels instead of stretching a 96 DPI picture.
#include <windows.h>

#include "forms/form.h"

namespace win32 {

struct Scale {
  int dpi = 96;

  // Rounded half away from zero, as MulDiv rounds.
  int operator()(int pixels) const;
  // By its edges, so that controls that meet in the table meet when scaled.
  forms::Place operator()(forms::Place place) const;
};

// The system's DPI as the program starts; XP has no per-window DPI, and the
// windows keep the size they start with.
Scale SystemScale();

}  // namespace win32
