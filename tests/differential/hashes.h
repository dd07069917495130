// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results of a sample as hashes of blocks of cases: small enough to keep
// with the tests, and a mismatch still says which block to look at.
#include <cstdint>
#include <vector>

#include "bits.h"

namespace differential {

inline constexpr int kBlock = 1000;

class BlockHashes {
 public:
  void Add(Bits result) {
    Mix(result.signExponent, 2);
    Mix(result.significand, 8);
    if (++inBlock_ == kBlock) Close();
  }
  std::vector<std::uint64_t> Finish() {
    if (inBlock_ > 0) Close();
    return hashes_;
  }

 private:
  // FNV-1a over the little-endian bytes.
  void Mix(std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      hash_ = (hash_ ^ ((value >> (8 * i)) & 0xFF)) * 0x100000001B3;
    }
  }
  void Close() {
    hashes_.push_back(hash_);
    hash_ = kOffset;
    inBlock_ = 0;
  }
  static constexpr std::uint64_t kOffset = 0xCBF29CE484222325;
  std::uint64_t hash_ = kOffset;
  int inBlock_ = 0;
  std::vector<std::uint64_t> hashes_;
};

}  // namespace differential
