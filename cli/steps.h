// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/int128.h"

namespace cli {

// The parts of a text between separators: "a/b/c" is three, "" one.
std::vector<std::string_view> Split(std::string_view text, char separator);

// FROM:TO:STEP of decimal texts ("." or "," as the mark, no exponent). The
// values are FROM + i × STEP formed exactly in decimal, for every i with the
// value at most TO: counted, not accumulated, so that no rounding drifts.
class DecimalSteps {
 public:
  // None when there are not three parts, a part is no plain decimal, STEP is
  // not above 0, FROM is above TO, or the values need more digits than fit;
  // then why, when given, says which.
  static std::optional<DecimalSteps> Parse(std::string_view range, std::string* why = nullptr);

  std::uint64_t count() const { return count_; }
  // The i-th value as a user would type it, with this decimal mark.
  std::string at(std::uint64_t i, char mark) const;

 private:
  Int128 from_;
  Int128 step_;
  int scale_ = 0;  // digits after the mark
  std::uint64_t count_ = 0;
};

}  // namespace cli
