// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/soft_reading.h"

#include <cstdint>

#include "numtext/big_unsigned.h"

namespace numtext {

namespace {

// The fraction below a significand, as SoftExtended::Rounded takes it: its
// top bit for a half or more, its lowest for anything else left over, which
// also survives a shift into the subnormals.
std::uint64_t Rest(bool halfOrMore, bool moreThanExactHalf) {
  return (halfOrMore ? std::uint64_t{1} << 63 : 0) | (moreThanExactHalf ? 1 : 0);
}

// n × 2^power: its top 64 bits and the rest below them.
SoftExtended Rounded(const BigUnsigned& n, long long power) {
  const long long below = n.BitLength() - 64;
  if (below <= 0) return SoftExtended::Rounded(false, static_cast<int>(power), n.Bits64(0), 0);
  const bool half = n.Bit(below - 1);
  const bool beyond = n.AnyBitBelow(below - 1);
  return SoftExtended::Rounded(false, static_cast<int>(power + below), n.Bits64(below), Rest(half, beyond));
}

// m / s × 2^power: a 64-bit quotient with its top bit set, by long division
// a bit at a time (this reading is rare: the common texts take one step),
// and the rest from the remainder against half the divisor.
SoftExtended Quotient(BigUnsigned m, BigUnsigned s, long long power) {
  long long shift = s.BitLength() - m.BitLength() + 63;
  if (shift >= 0) {
    m.ShiftLeft(shift);
  } else {
    s.ShiftLeft(-shift);
  }
  power -= shift;
  BigUnsigned step = s;
  step.ShiftLeft(63);
  if (Compare(m, step) < 0) {
    m.ShiftLeft(1);
    --power;
  }
  std::uint64_t quotient = 0;
  for (int bit = 63; bit >= 0; --bit) {
    if (Compare(m, step) >= 0) {
      m.Subtract(step);
      quotient |= std::uint64_t{1} << bit;
    }
    step.ShiftRightOne();
  }
  BigUnsigned twice = m;
  twice.ShiftLeft(1);
  const int half = Compare(twice, s);
  return SoftExtended::Rounded(false, static_cast<int>(power), quotient, Rest(half >= 0, half != 0 && !m.IsZero()));
}

}  // namespace

std::pair<SoftExtended, std::errc> ReadSoftExtended(std::string_view digits, long long exponent) {
  // 10^e = 5^e × 2^e: the powers of two go to the exponent.
  BigUnsigned m = BigUnsigned::FromDigits(digits);
  SoftExtended value;
  if (exponent >= 0) {
    m.MultiplyByPowerOfFive(exponent);
    value = Rounded(m, exponent);
  } else {
    BigUnsigned s(1);
    s.MultiplyByPowerOfFive(-exponent);
    value = Quotient(std::move(m), std::move(s), exponent);
  }
  if (value.IsInfinite() || value.IsZero()) return {value, std::errc::result_out_of_range};
  return {value, std::errc()};
}

}  // namespace numtext
