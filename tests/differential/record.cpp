// SPDX-License-Identifier: GPL-3.0-or-later
// Writes recorded.inc, the x87's results of the fixed samples, for the
// targets without an x87 to compare with:
//   record_x87_results CORPUS_FOLDER > tests/differential/recorded.inc
#include <cinttypes>
#include <cstdio>

#include "numtext/x87_precision.h"
#include "samples.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
    return 2;
  }
  const numtext::ExtendedPrecision precision;
  std::printf("// The x87's results of the differential samples, block hashes (samples.h).\n"
              "// Made by record_x87_results (record.cpp) on x86-64; not to be edited.\n");
  for (const differential::Sample& sample : differential::X87Samples(argv[1])) {
    std::printf("{\"%s\", {", sample.name.c_str());
    for (std::size_t i = 0; i < sample.hashes.size(); ++i) {
      std::printf("%s0x%016" PRIx64 "u", i % 4 == 0 ? "\n  " : " ", sample.hashes[i]);
      if (i + 1 < sample.hashes.size()) std::printf(",");
    }
    std::printf("}},\n");
  }
}
