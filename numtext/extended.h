// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <limits>

namespace numtext {

// All arithmetic between two stored doubles runs in x87 extended precision.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the 80-bit x87 format (64-bit significand)");

// The x87 precision control is per thread, and not every thread starts at 64
// bits: Windows starts threads of its own at 53. The conversions and the
// formulas each run their arithmetic inside AtExtendedPrecision, which puts
// the control at 64 bits for the call and restores it after.
class ExtendedPrecision {
 public:
  ExtendedPrecision() noexcept : saved_(ControlWord()) {
    if ((saved_ & kPrecisionMask) != kPrecision64) SetControlWord(saved_ | kPrecision64);
  }
  ~ExtendedPrecision() {
    if ((saved_ & kPrecisionMask) != kPrecision64) SetControlWord(saved_);
  }
  ExtendedPrecision(const ExtendedPrecision&) = delete;
  ExtendedPrecision& operator=(const ExtendedPrecision&) = delete;

  static unsigned short ControlWord() noexcept {
    unsigned short word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
  }
  static void SetControlWord(unsigned short word) noexcept { asm volatile("fldcw %0" : : "m"(word) : "memory"); }

  static constexpr unsigned short kPrecisionMask = 0x0300;
  static constexpr unsigned short kPrecision64 = 0x0300;

 private:
  unsigned short saved_;
};

namespace detail {
// Out of line, so that no arithmetic of the body is moved ahead of the switch.
template <class Body>
[[gnu::noinline]] auto RunBody(Body& body) -> decltype(body()) {
  return body();
}
}  // namespace detail

template <class Body>
auto AtExtendedPrecision(Body body) -> decltype(body()) {
  const ExtendedPrecision precision;
  return detail::RunBody(body);
}

}  // namespace numtext
