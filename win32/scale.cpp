// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/scale.h"

namespace win32 {

// Turns the tables' 96 DPI pixels into pixels at the screen's DPI, places by way of their edges.
int Scale::operator()(int pixels) const { return MulDiv(pixels, dpi, 96); }

forms::Place Scale::operator()(forms::Place place) const {
  const int left = (*this)(place.left);
  const int top = (*this)(place.top);
  // At 120 DPI, left 10 and width 10 give edges 13 and 25, so width 12; scaling the width alone
  // would give 13 and overlap a neighbour.
  return {left, top, (*this)(place.left + place.width) - left, (*this)(place.top + place.height) - top};
}

Scale SystemScale() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return {dpi};
}

}  // namespace win32
