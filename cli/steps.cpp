// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/steps.h"

#include <algorithm>
#include <vector>

namespace cli {

namespace {

struct Fixed {
  __int128 digits = 0;
  int scale = 0;
};

constexpr int kMaxDigits = 30;  // far inside what __int128 holds, sums and products included

std::optional<Fixed> ParseFixed(std::string_view text) {
  Fixed value;
  bool negative = false;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  bool mark = false;
  int digits = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      if (++digits > kMaxDigits) return std::nullopt;
      value.digits = value.digits * 10 + (c - '0');
      if (mark) ++value.scale;
    } else if ((c == '.' || c == ',') && !mark) {
      mark = true;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return std::nullopt;
  if (negative) value.digits = -value.digits;
  return value;
}

__int128 Scaled(Fixed value, int scale) {
  for (int i = value.scale; i < scale; ++i) value.digits *= 10;
  return value.digits;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::optional<DecimalSteps> DecimalSteps::Parse(std::string_view range) {
  const std::vector<std::string_view> parts = Split(range, ':');
  if (parts.size() != 3) return std::nullopt;
  const std::optional<Fixed> from = ParseFixed(parts[0]);
  const std::optional<Fixed> to = ParseFixed(parts[1]);
  const std::optional<Fixed> step = ParseFixed(parts[2]);
  if (!from || !to || !step) return std::nullopt;
  DecimalSteps steps;
  steps.scale_ = std::max({from->scale, to->scale, step->scale});
  if (steps.scale_ > kMaxDigits) return std::nullopt;
  steps.from_ = Scaled(*from, steps.scale_);
  steps.step_ = Scaled(*step, steps.scale_);
  const __int128 last = Scaled(*to, steps.scale_);
  if (steps.step_ <= 0 || steps.from_ > last) return std::nullopt;
  const __int128 count = (last - steps.from_) / steps.step_ + 1;
  if (count > static_cast<__int128>(UINT64_MAX)) return std::nullopt;
  steps.count_ = static_cast<std::uint64_t>(count);
  return steps;
}

std::string DecimalSteps::at(std::uint64_t i, char mark) const {
  __int128 value = from_ + static_cast<__int128>(i) * step_;
  const bool negative = value < 0;
  if (negative) value = -value;
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  } while (value > 0);
  if (static_cast<int>(digits.size()) <= scale_) digits.insert(0, static_cast<std::size_t>(scale_ + 1) - digits.size(), '0');
  std::string text = digits.substr(0, digits.size() - static_cast<std::size_t>(scale_));
  std::string fraction = digits.substr(digits.size() - static_cast<std::size_t>(scale_));
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += mark + fraction;
  return negative ? "-" + text : text;
}

}  // namespace cli
