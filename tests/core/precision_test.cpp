// SPDX-License-Identifier: GPL-3.0-or-later
// The x87 precision control belongs to each thread; threads that Windows
// starts run at 53 bits. The conversions must still compute in extended.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "numtext/error.h"
#include "numtext/extended.h"
#include "numtext/text_to_number.h"
#include "outcome.h"

namespace {

using numtext::Extended;
using numtext::ExtendedPrecision;

constexpr unsigned short kPrecision53 = 0x027F;

struct OnThread {
  Extended third = 0;
  std::string read;
  unsigned short before = 0;
  unsigned short after = 0;
  unsigned short afterError = 0;
};

// On a new thread whose control word is put at 53 bits, as Windows starts them.
OnThread CalculateAt53Bits() {
  OnThread result;
  std::thread thread([&] {
    ExtendedPrecision::SetControlWord(kPrecision53);
    result.before = ExtendedPrecision::ControlWord();
    result.third = numtext::Divide(1, 3);
    // 7577238592150817108 / 10^8 divided at 53 bits misses by one ulp.
    result.read = checks::Is(numtext::TextToNumber("75772385921.50817108", {}));
    result.after = ExtendedPrecision::ControlWord();
    try {
      numtext::TextToNumber("1e5000", {});
    } catch (const numtext::ConversionError&) {
      result.afterError = ExtendedPrecision::ControlWord();
    }
  });
  thread.join();
  return result;
}

TEST(ExtendedPrecision, CalculationsOnA53BitThreadKeepTheirExtendedDigits) {
  const OnThread result = CalculateAt53Bits();
  ASSERT_EQ(result.before, kPrecision53);
  EXPECT_EQ(result.third, 1.0L / 3) << "1/3 in extended is 0xa.aaaaaaaaaaaaaabp-5";
  EXPECT_EQ(result.read, checks::Is(0x1.1a462da818218p+36));
  EXPECT_EQ(result.after, kPrecision53) << "the thread's own control word is restored";
  EXPECT_EQ(result.afterError, kPrecision53) << "also when the call throws";
}

}  // namespace
