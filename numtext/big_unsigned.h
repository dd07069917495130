// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace numtext {

// A non-negative integer of any size, as 32-bit limbs from the lowest: the
// exact digits and powers of five that a correctly rounded reading of a
// decimal needs. Only what that reading does.
class BigUnsigned {
 public:
  explicit BigUnsigned(std::uint32_t value = 0);
  static BigUnsigned FromDigits(std::string_view digits);

  void MultiplyAdd(std::uint32_t factor, std::uint32_t addend);
  void MultiplyByPowerOfFive(long long exponent);
  void ShiftLeft(long long bits);
  void ShiftRightOne();
  // *this -= other; other must not be larger.
  void Subtract(const BigUnsigned& other);

  long long BitLength() const;
  bool Bit(long long index) const;
  bool AnyBitBelow(long long index) const;
  // 64 bits from the given bit up.
  std::uint64_t Bits64(long long from) const;
  bool IsZero() const { return limbs_.empty(); }

  friend int Compare(const BigUnsigned& a, const BigUnsigned& b);

 private:
  void Trim();
  std::vector<std::uint32_t> limbs_;
};

}  // namespace numtext
