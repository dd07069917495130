// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace numtext {

// The x87 precision control is per thread, and not every thread starts at 64
// bits: Windows starts threads of its own at 53. This puts it at 64 bits for
// its lifetime.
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

}  // namespace numtext
