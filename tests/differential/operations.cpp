// SPDX-License-Identifier: GPL-3.0-or-later
#include "operations.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "operands.h"

namespace differential {

namespace {

using numtext::SoftExtended;

// Brings operations of different shapes to one signature, two Bits in and one Bits out, so that a
// caller can run them from a single table and compare results with ==. Results that are not
// extended values travel in the significand with signExponent 0. The generators below draw the
// operands, and kOperations joins a name, the soft function, its x87 counterpart and a generator.
// Both functions of an entry are meant to get the same Case, and the generator must put its value
// where they look for it.
Bits Word(std::uint64_t value) { return {0, value}; }

// Every comparison's answer, one bit each.
template <class T>
Bits Comparisons(T x, T y) {
  // Equal operands give 1 + 8 + 32 = 41, x below y gives 2 + 4 + 8 = 14 and x above y gives 2 + 16
  // + 32 = 50. On the x87 a NaN leaves only the negated equality, 2.
  return Word(static_cast<std::uint64_t>((x == y) | (!(x == y) << 1) | ((x < y) << 2) | ((x <= y) << 3) |
                                         ((x > y) << 4) | ((x >= y) << 5)));
}

std::uint64_t IntegerBits(std::int64_t value) { return static_cast<std::uint64_t>(value); }

Bits SoftAdd(Bits a, Bits b) { return BitsOf(Soft(a) + Soft(b)); }
Bits SoftSubtract(Bits a, Bits b) { return BitsOf(Soft(a) - Soft(b)); }
Bits SoftMultiply(Bits a, Bits b) { return BitsOf(Soft(a) * Soft(b)); }
Bits SoftDivide(Bits a, Bits b) { return BitsOf(Soft(a) / Soft(b)); }
Bits SoftCompare(Bits a, Bits b) { return Comparisons(Soft(a), Soft(b)); }
Bits SoftAbs(Bits a, Bits) { return BitsOf(Soft(a).Abs()); }
// Finite gives 1, infinite 2, and a NaN neither, so 0.
Bits SoftClassify(Bits a, Bits) { return Word(Soft(a).IsFinite() | (Soft(a).IsInfinite() << 1)); }
Bits SoftRint(Bits a, Bits) { return BitsOf(Soft(a).RoundToIntegral()); }
Bits SoftLlrint(Bits a, Bits) { return Word(IntegerBits(Soft(a).RoundToInt64())); }
Bits SoftToDouble(Bits a, Bits) { return Word(std::bit_cast<std::uint64_t>(static_cast<double>(Soft(a)))); }
Bits SoftFromDouble(Bits a, Bits) { return BitsOf(SoftExtended(std::bit_cast<double>(a.significand))); }
Bits SoftFromInt64(Bits a, Bits) { return BitsOf(SoftExtended(static_cast<std::int64_t>(a.significand))); }
Bits SoftFromUint64(Bits a, Bits) { return BitsOf(SoftExtended(a.significand)); }
// Takes the low 32 bits as a signed number: 0x80000000 becomes -2^31, whatever stands above them.
Bits SoftFromInt(Bits a, Bits) { return BitsOf(SoftExtended(static_cast<std::int32_t>(a.significand))); }

#ifdef DIFFERENTIAL_HAS_X87
Bits X87Add(Bits a, Bits b) { return BitsOf(Hardware(a) + Hardware(b)); }
Bits X87Subtract(Bits a, Bits b) { return BitsOf(Hardware(a) - Hardware(b)); }
Bits X87Multiply(Bits a, Bits b) { return BitsOf(Hardware(a) * Hardware(b)); }
Bits X87Divide(Bits a, Bits b) { return BitsOf(Hardware(a) / Hardware(b)); }
Bits X87Compare(Bits a, Bits b) { return Comparisons(Hardware(a), Hardware(b)); }
Bits X87Abs(Bits a, Bits) { return BitsOf(std::fabs(Hardware(a))); }
Bits X87Classify(Bits a, Bits) { return Word(std::isfinite(Hardware(a)) | (std::isinf(Hardware(a)) << 1)); }
// Like llrint below, follows the rounding mode in force, which is to nearest, ties to even, unless
// a program changes it.
Bits X87Rint(Bits a, Bits) { return BitsOf(std::rint(Hardware(a))); }
Bits X87Llrint(Bits a, Bits) { return Word(IntegerBits(std::llrint(Hardware(a)))); }
Bits X87ToDouble(Bits a, Bits) { return Word(std::bit_cast<std::uint64_t>(static_cast<double>(Hardware(a)))); }
Bits X87FromDouble(Bits a, Bits) { return BitsOf(static_cast<long double>(std::bit_cast<double>(a.significand))); }
Bits X87FromInt64(Bits a, Bits) { return BitsOf(static_cast<long double>(static_cast<std::int64_t>(a.significand))); }
Bits X87FromUint64(Bits a, Bits) { return BitsOf(static_cast<long double>(a.significand)); }
Bits X87FromInt(Bits a, Bits) { return BitsOf(static_cast<long double>(static_cast<std::int32_t>(a.significand))); }
#define X87(step) X87##step
#else
// Lets the table below name x87 functions that do not exist on this target: the argument is
// dropped before the compiler sees it.
#define X87(step) nullptr
#endif

Case Pair(Random& random) {
  const Bits a = AnyExtended(random);
  return {a, PartnerOf(random, a)};
}

// Pairs that compare equal, differ in the last bit, in sign, or are zeros.
Case Neighbours(Random& random) {
  const Bits a = AnyExtended(random);
  switch (random.Below(5)) {
    case 0: return {a, a};
    case 1: {
      // The next value up or down, within the same exponent: the integer
      // bit must stay as it is, or the encoding is none the x87 makes.
      const std::uint64_t next = a.significand + 1;
      // A significand of all ones would wrap to 0, and the largest subnormal would gain the
      // integer bit; both take the value one lower instead. An infinity plus one is a NaN
      // encoding, so that pair tests unordered operands.
      const bool sameIntegerBit = ((next ^ a.significand) >> 63) == 0;
      return {a, {a.signExponent, sameIntegerBit ? next : a.significand - 1}};
    }
    case 2: return {a, {static_cast<std::uint16_t>(a.signExponent ^ 0x8000), a.significand}};
    // The two zeros differ in their bits but must compare equal.
    case 3: return {{0, 0}, {0x8000, 0}};
    default: return Pair(random);
  }
}

Case Single(Random& random) { return {AnyExtended(random), {}}; }

// Near an integer or halfway between two, of any size up to past 2^64.
Case NearWhole(Random& random) {
  const int power = random.Between(-3, 66);
  Bits a = NormalBetween(random, kBias + power, kBias + power);
  // Bit 63 is worth 2^power, so the 63 - power bits below the units are the fraction. With power 1
  // the place is 62, and a half gives 2.5 or 3.5. From power 63 on there is no fraction, and below
  // 0 no unit bit to round at.
  if (power >= 0 && power <= 62) a.significand = AtRoundingPlace(random, a.significand, 63 - power);
  if (random.OneIn(30)) a = AnyExtended(random);
  return {a, {}};
}

// Around a double's last place, normal or subnormal, and past its range.
Case NearDoublePlace(Random& random) {
  // A quarter of the draws go around and below the subnormal doubles, whose smallest is 2^-1074;
  // the rest cover the normal ones and, with 1024, values too large for a double.
  const int power = random.OneIn(4) ? random.Between(-1140, -1010) : random.Between(-1022, 1024);
  Bits a = NormalBetween(random, kBias + power, kBias + power);
  // A normal double keeps 53 of the 64 bits, so 11 fall away, and each power below -1022 costs one
  // more. At -1075 the place is 64 and the half is exactly half the smallest subnormal.
  const int place = power >= -1022 ? 11 : 11 + (-1022 - power);
  // At place 64 the bits kept are none, so the integer bit has to be put back for the value to
  // stay normal. Still smaller values are left as drawn.
  if (place <= 64) a.significand = AtRoundingPlace(random, a.significand, place) | (std::uint64_t{1} << 63);
  if (random.OneIn(30)) a = AnyExtended(random);
  return {a, {}};
}

Case Double(Random& random) { return {Word(AnyDouble(random)), {}}; }
Case Integer(Random& random) { return {Word(AnyInteger(random)), {}}; }
Case SignedInteger(Random& random) {
  const std::uint64_t magnitude = AnyInteger(random);
  // Unsigned subtraction from 0 yields the two's complement pattern: magnitude 1 becomes all ones,
  // which reads as -1.
  return {Word(random.OneIn(2) ? std::uint64_t{0} - magnitude : magnitude), {}};
}

// A generator has to suit its functions: those that convert from a double or an integer read a's
// significand alone, which Double, Integer and SignedInteger fill through Word.
constexpr Operation kOperations[] = {
    {"add", SoftAdd, X87(Add), Pair},
    {"subtract", SoftSubtract, X87(Subtract), Pair},
    {"multiply", SoftMultiply, X87(Multiply), Pair},
    {"divide", SoftDivide, X87(Divide), Pair},
    {"compare", SoftCompare, X87(Compare), Neighbours},
    {"fabs", SoftAbs, X87(Abs), Single},
    {"isfinite/isinf", SoftClassify, X87(Classify), Single},
    {"rint", SoftRint, X87(Rint), NearWhole},
    {"llrint", SoftLlrint, X87(Llrint), NearWhole},
    {"to double", SoftToDouble, X87(ToDouble), NearDoublePlace},
    {"from double", SoftFromDouble, X87(FromDouble), Double},
    {"from int64", SoftFromInt64, X87(FromInt64), SignedInteger},
    {"from uint64", SoftFromUint64, X87(FromUint64), Integer},
    {"from int", SoftFromInt, X87(FromInt), SignedInteger},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Operation> Operations() { return kOperations; }

}  // namespace differential
