// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/big_unsigned.h"

#include <algorithm>
#include <bit>

namespace numtext {

// Does exact arithmetic on a number held as 32-bit limbs, lowest first. FromDigits builds it
// through MultiplyAdd, the scaling and subtracting methods change it in place, and the bit methods
// and Compare inspect it. They share one invariant: the highest limb is not 0, and zero has no
// limbs. IsZero, BitLength and Compare rely on it, so a method that can leave zeros on top must
// end with Trim.
BigUnsigned::BigUnsigned(std::uint32_t value) {
  if (value != 0) limbs_.push_back(value);
}

BigUnsigned BigUnsigned::FromDigits(std::string_view digits) {
  BigUnsigned n;
  // Nine digits at a time: 10^9 still fits a limb.
  while (!digits.empty()) {
    // The digits "1234567890123" go in as 123456789, then as 123456789 * 10^4 + 123. Characters
    // are not checked, so the caller must pass digits only.
    const std::size_t count = std::min<std::size_t>(digits.size(), 9);
    std::uint32_t chunk = 0, scale = 1;
    for (std::size_t i = 0; i < count; ++i) {
      chunk = chunk * 10 + static_cast<std::uint32_t>(digits[i] - '0');
      scale *= 10;
    }
    n.MultiplyAdd(scale, chunk);
    digits.remove_prefix(count);
  }
  return n;
}

void BigUnsigned::MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (std::uint32_t& limb : limbs_) {
    // Cannot overflow: (2^32 - 1)^2 + (2^32 - 1) is still below 2^64.
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  // For zero the loop does not run, and the addend becomes the first limb.
  if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  Trim();
}

void BigUnsigned::MultiplyByPowerOfFive(long long exponent) {
  // 5^13 is the largest power of five below 2^32.
  constexpr std::uint32_t kFiveTo13 = 1220703125;
  // For exponent 30 this runs twice and leaves 4, so rest becomes 625; it never exceeds 5^12,
  // which fits a limb.
  for (; exponent >= 13; exponent -= 13) MultiplyAdd(kFiveTo13, 0);
  std::uint32_t rest = 1;
  for (; exponent > 0; --exponent) rest *= 5;
  MultiplyAdd(rest, 0);
}

void BigUnsigned::ShiftLeft(long long bits) {
  // Zero must stay without limbs, or the insertion below would break IsZero.
  if (IsZero() || bits == 0) return;
  const auto whole = static_cast<std::size_t>(bits / 32);
  const int part = static_cast<int>(bits % 32);
  limbs_.insert(limbs_.begin(), whole, 0);
  // A carry shift by 32 - 0 would be undefined for a 32-bit limb. A shift by 35 inserts one limb
  // and goes on with part 3.
  if (part == 0) return;
  std::uint32_t carry = 0;
  for (std::size_t i = whole; i < limbs_.size(); ++i) {
    const std::uint32_t limb = limbs_[i];
    limbs_[i] = (limb << part) | carry;
    carry = limb >> (32 - part);
  }
  if (carry != 0) limbs_.push_back(carry);
}

void BigUnsigned::ShiftRightOne() {
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    // Walking upwards, the next limb still has its old lowest bit to pass down.
    const std::uint32_t above = i + 1 < limbs_.size() ? limbs_[i + 1] : 0;
    limbs_[i] = (limbs_[i] >> 1) | (above << 31);
  }
  Trim();
}

void BigUnsigned::Subtract(const BigUnsigned& other) {
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    const std::int64_t taken = (i < other.limbs_.size() ? other.limbs_[i] : 0) + borrow;
    const std::int64_t difference = std::int64_t{limbs_[i]} - taken;
    borrow = difference < 0;
    // On a borrow 2^32 is added back: 0 - 1 gives 4294967295, and the next limb pays 1.
    limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
  }
  Trim();
}

long long BigUnsigned::BitLength() const {
  if (IsZero()) return 0;
  // The limbs {0, 1} give 64 - 31 = 33 bits.
  return static_cast<long long>(limbs_.size()) * 32 - std::countl_zero(limbs_.back());
}

bool BigUnsigned::Bit(long long index) const {
  // Positions below the number count as 0, so Bits64 may start at a negative bit: 5 read from -61
  // comes out as 5 shifted left by 61.
  if (index < 0) return false;
  const auto limb = static_cast<std::size_t>(index / 32);
  return limb < limbs_.size() && ((limbs_[limb] >> (index % 32)) & 1) != 0;
}

bool BigUnsigned::AnyBitBelow(long long index) const {
  for (long long i = 0; i < index; i += 32) {
    const auto limb = static_cast<std::size_t>(i / 32);
    if (limb >= limbs_.size()) return false;
    const long long count = std::min<long long>(32, index - i);
    // Below bit 40 the first limb is tested whole and the second with mask 255; a full limb has
    // its own case because a shift by 32 is undefined.
    const std::uint32_t mask = count == 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << count) - 1;
    if ((limbs_[limb] & mask) != 0) return true;
  }
  return false;
}

std::uint64_t BigUnsigned::Bits64(long long from) const {
  std::uint64_t bits = 0;
  for (int i = 63; i >= 0; --i) bits = (bits << 1) | (Bit(from + i) ? 1 : 0);
  return bits;
}

int Compare(const BigUnsigned& a, const BigUnsigned& b) {
  // More limbs means a larger number only because both are trimmed.
  if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
  for (std::size_t i = a.limbs_.size(); i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
  }
  return 0;
}

void BigUnsigned::Trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

}  // namespace numtext
