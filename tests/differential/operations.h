// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Each operation the program computes in extended, twice: on SoftExtended
// and, where there is one, on the x87; with the operands to try it on.
#include <span>

#include "bits.h"
#include "random.h"

namespace differential {

// Two extended operands; conversions into extended take their source from
// a's significand (a double's bits, an integer).
struct Case {
  Bits a;
  Bits b;
};

// What an operation gave, as bits: an extended result, or a double's bits,
// an integer or a set of flags in the significand.
using Step = Bits (*)(Bits a, Bits b);

struct Operation {
  const char* name;
  Step soft;
  Step hardware;  // nullptr without an x87
  Case (*generate)(Random& random);
};

std::span<const Operation> Operations();

}  // namespace differential
