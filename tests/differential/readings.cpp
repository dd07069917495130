// SPDX-License-Identifier: GPL-3.0-or-later
#include "readings.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "numtext/decimal.h"
#include "numtext/soft_reading.h"

namespace differential {

namespace {

using numtext::SoftExtended;

// Makes decimals, each a digit string and a power of ten, and reads them with numtext's soft
// reader and, where there is an x87, with the standard library's long double reader. Generated
// decimals pass through Trimmed, which gives them the form the scan gives to texts from a folder.
// Both readers end in Outcome, which levels out how they report the ends of the range, so their
// Bits can be compared directly. AnyDecimal leaves the range check to its caller, while
// CorpusDecimals applies it itself.
constexpr long long kLargestLeading = 4932;
// Even 9.9e-4952 lies below half the smallest extended subnormal, which is about 3.6e-4951, so the
// range takes in values that round to zero.
constexpr long long kSmallestLeading = -4952;

// The power of ten of the first digit: "123" with exponent -2 is 1.23 and gives -2 + 3 - 1 = 0.
long long Leading(const DecimalCase& d) { return d.exponent + static_cast<long long>(d.digits.size()) - 1; }

// Without leading and trailing zeros, as the program's scan leaves them.
DecimalCase Trimmed(std::string digits, long long exponent) {
  const std::size_t first = digits.find_first_not_of('0');
  // A string of zeros, or an empty one, becomes a single zero whose exponent is dropped. Otherwise
  // "00120" with exponent 0 turns into "12" with exponent 1.
  if (first == std::string::npos) return {"0", 0};
  digits.erase(0, first);
  const std::size_t last = digits.find_last_not_of('0');
  exponent += static_cast<long long>(digits.size() - 1 - last);
  digits.resize(last + 1);
  return {digits, exponent};
}

// A decimal integer as base-10^9 limbs, lowest first: enough to write the
// exact decimals of binary fractions.
class Decimal9 {
 public:
  explicit Decimal9(std::uint64_t value) {
    // Runs at least once, so that 0 has a limb too; Text reads the last limb without asking.
    do {
      limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
      value /= kBase;
    } while (value != 0);
  }
  void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
      // Cannot overflow: a limb is below 10^9 and the factor below 2^32, so the product stays
      // under 4.3 * 10^18 and the carry adds little.
      const std::uint64_t v = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(v % kBase);
      carry = v / kBase;
    }
    while (carry != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
      carry /= kBase;
    }
  }
  std::string Text() const {
    std::string text = std::to_string(limbs_.back());
    // Limbs below the highest are padded to nine digits, or their zeros would be lost: 1000000005
    // is held as 5 and 1 and must come out as "1" and "000000005".
    for (std::size_t i = limbs_.size() - 1; i-- > 0;) {
      const std::string part = std::to_string(limbs_[i]);
      text += std::string(9 - part.size(), '0') + part;
    }
    return text;
  }

 private:
  static constexpr std::uint64_t kBase = 1000000000;
  std::vector<std::uint32_t> limbs_;
};

// (2q + 1) × 2^(power - 1): halfway between q × 2^power and the next value.
DecimalCase Halfway(std::uint64_t q, int power) {
  // At most one of the loops runs. For q = 1 and power 0, n becomes 3, is multiplied by 5 once and
  // gives 15 with exponent -1, which is 1.5, halfway between 1 and 2.
  Decimal9 n(q);
  n.MultiplyAdd(2, 1);
  for (int i = power - 1; i > 0; --i) n.MultiplyAdd(2, 0);
  // 2^-k = 5^k × 10^-k
  for (int i = power - 1; i < 0; ++i) n.MultiplyAdd(5, 0);
  return Trimmed(n.Text(), power - 1 < 0 ? power - 1 : 0);
}

// The halfway point itself, just below it (the last digit one less, or
// cut short), or just above it.
DecimalCase NearHalfway(Random& random) {
  // The set top bit makes q a full 64-bit significand, so the halfway point needs a 65th bit and
  // is a true tie in extended.
  const std::uint64_t q = (std::uint64_t{1} << 63) | random.Next();
  DecimalCase d = Halfway(q, random.Between(-150, 150));
  switch (random.Below(4)) {
    case 0: return d;
    // Needs no borrow: Trimmed has left a last digit other than 0, and a 1 that becomes 0 is
    // trimmed away.
    case 1: d.digits.back() = static_cast<char>(d.digits.back() - 1); return Trimmed(d.digits, d.exponent);
    case 2: {
      const std::size_t keep = std::min<std::size_t>(d.digits.size(), static_cast<std::size_t>(random.Between(18, 30)));
      // The exponent grows by the number of digits cut. If there are no more digits than keep, the
      // halfway point itself is returned.
      return Trimmed(d.digits.substr(0, keep), d.exponent + static_cast<long long>(d.digits.size() - keep));
    }
    default: return Trimmed(d.digits + "0001", d.exponent - 4);
  }
}

DecimalCase RandomDigits(Random& random) {
  std::string digits(static_cast<std::size_t>(random.OneIn(4) ? random.Between(20, 45) : random.Between(1, 19)), '0');
  for (char& c : digits) c = static_cast<char>('0' + random.Below(10));
  // A first digit other than 0 makes leading the true power of ten of the number.
  digits.front() = static_cast<char>('1' + random.Below(9));
  const auto length = static_cast<long long>(digits.size());
  long long leading = 0;
  switch (random.Below(10)) {
    case 0: leading = random.OneIn(2) ? random.Between(-4952, -4920) : random.Between(4900, 4932); break;
    case 1:
    case 2:
    case 3: leading = random.Between(-340, 340); break;
    default: leading = random.Between(-30, 30);
  }
  return Trimmed(digits, leading - length + 1);
}

// Around 2^63, 2^64 and 10^19, whole or with a fraction near a half.
DecimalCase NearIntegerLimits(Random& random) {
  const int offset = random.Between(-1000, 1000);
  const std::uint64_t magnitude = static_cast<std::uint64_t>(offset < 0 ? -offset : offset);
  Decimal9 n(0);
  switch (random.Below(3)) {
    case 0: n = Decimal9(offset < 0 ? (std::uint64_t{1} << 63) - magnitude : (std::uint64_t{1} << 63) + magnitude); break;
    case 1:
      if (offset < 0) {
        // 2^64 does not fit the type, so the 1 is added after the subtraction: magnitude 1 gives
        // 2^64 - 1.
        n = Decimal9(~std::uint64_t{0} - magnitude + 1);
      } else {
        n = Decimal9(std::uint64_t{1} << 63);
        // Values from 2^64 up are built in limbs, as twice 2^63 plus the offset.
        n.MultiplyAdd(2, static_cast<std::uint32_t>(magnitude));
      }
      break;
    default: n = Decimal9(offset < 0 ? 10000000000000000000u - magnitude : 10000000000000000000u + magnitude);
  }
  constexpr const char* kFractions[] = {"", "5", "49999", "50001", "25"};
  const std::string fraction = kFractions[random.Below(5)];
  // The fraction's digits are appended to the integer and its length moves the point back, so "5"
  // adds one half and "49999" slightly less.
  return Trimmed(n.Text() + fraction, -static_cast<long long>(fraction.size()));
}

DecimalCase ShortestDouble(Random& random) {
  // Finite, positive and not zero.
  std::uint64_t bits = random.Next() >> 1;
  // An exponent field of all ones is an infinity or a NaN. Clearing its top bit leaves 0x3FF, a
  // finite value from 1 up to 2.
  if ((bits >> 52) == 0x7FF) bits ^= std::uint64_t{1} << 62;
  const double value = std::bit_cast<double>(bits == 0 ? 1 : bits);
  char text[40];
  // Without a precision to_chars writes the fewest digits that read back as the same double. It
  // adds no terminating zero, hence the end pointer.
  char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
  const std::string written(text, static_cast<std::size_t>(end - text));
  const std::size_t e = written.find('e');
  std::string digits = written.substr(0, e);
  digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
  const long long exponent = std::stoll(written.substr(e + 1));
  // "1.25e+02" leaves the digits 125 and exponent 2, which becomes 2 - 3 + 1 = 0.
  return Trimmed(digits, exponent - static_cast<long long>(digits.size()) + 1);
}

Bits Outcome(Bits value, std::errc error, const DecimalCase& d) {
  // The error code is the same for too large and too small, so the decimal's own size decides
  // between infinity and zero.
  if (error == std::errc::result_out_of_range) return Leading(d) > 0 ? Bits{0x7FFF, std::uint64_t{1} << 63} : Bits{};
  // Subnormal results count as zero here, whichever reader they come from.
  if ((value.signExponent & 0x7FFF) == 0) return {};
  return value;
}

}  // namespace

DecimalCase AnyDecimal(Random& random) {
  switch (random.Below(10)) {
    case 0: return NearIntegerLimits(random);
    case 1: return ShortestDouble(random);
    case 2:
    case 3:
    case 4:
    case 5: return NearHalfway(random);
    default: return RandomDigits(random);
  }
}

bool InReadingRange(const DecimalCase& d) { return Leading(d) >= kSmallestLeading && Leading(d) <= kLargestLeading; }

std::vector<DecimalCase> CorpusDecimals(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
  // A directory is listed in no fixed order; sorting keeps the cases in the same sequence from run
  // to run.
  std::sort(files.begin(), files.end());
  std::vector<DecimalCase> decimals;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A text is tried under both marks, so one that scans either way, such as a whole number,
    // yields two cases.
    for (const char mark : {'.', ','}) {
      numtext::Decimal d;
      if (!numtext::ScanDecimal(text, mark, mark, d) || d.digits.empty()) continue;
      const DecimalCase c{d.digits, d.exponent};
      if (InReadingRange(c)) decimals.push_back(c);
    }
  }
  return decimals;
}

Bits SoftReading(const DecimalCase& d) {
  const auto [value, error] = numtext::ReadSoftExtended(d.digits, d.exponent);
  return Outcome(BitsOf(value), error, d);
}

#ifdef DIFFERENTIAL_HAS_X87
Bits X87Reading(const DecimalCase& d) {
  const std::string text = d.digits + "e" + std::to_string(d.exponent);
#ifdef _WIN32
  // strtold sets errno on failure but does not clear it on success, so an older ERANGE would be
  // taken for this one.
  errno = 0;
  const long double value = std::strtold(text.c_str(), nullptr);
  // ERANGE may also come with a subnormal result, which is still a value; only infinity and zero
  // count as outside the range.
  const bool outside = errno == ERANGE && (std::isinf(value) || value == 0);
  return Outcome(BitsOf(value), outside ? std::errc::result_out_of_range : std::errc(), d);
#else
  long double value = 0;
  // Leaves value at 0 when the number is out of range, and Outcome then goes by the error code.
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return Outcome(BitsOf(value), result.ec, d);
#endif
}
#endif

bool SoftInOneStep(const DecimalCase& d, Bits& result) {
  // Nineteen digits fit in 64 bits, and 10^27 is exact in extended because 5^27 is below 2^63.
  // Both operands are therefore exact and the one multiplication or division rounds once. Outside
  // these limits result is left untouched.
  if (d.digits.size() > 19 || d.exponent > 27 || d.exponent < -27) return false;
  std::uint64_t mantissa = 0;
  for (const char c : d.digits) mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
  SoftExtended scale = 1;
  for (long long i = 0; i < (d.exponent < 0 ? -d.exponent : d.exponent); ++i) scale *= 10;
  const SoftExtended value = d.exponent < 0 ? SoftExtended(mantissa) / scale : SoftExtended(mantissa) * scale;
  result = BitsOf(value);
  return true;
}

}  // namespace differential
