// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/decimate.h"

#include <algorithm>
#include <cmath>

namespace cli {

// A range without width gets scale 0, which puts every point in column 0 instead of dividing by
// zero. From 0 to 100 in 50 columns the scale is 0.5, so x = 30 falls in column 15.
Decimator::Decimator(double low, double high, std::size_t columns)
    : low_(low), scale_(high > low ? static_cast<double>(columns) / (high - low) : 0), columns_(columns) {}

void Decimator::add(Point point) {
  const double at = std::floor((point.x - low_) * scale_);
  // x equal to high comes out one past the last column; the clamp pulls it back, and does so
  // before the cast, which is undefined for a negative value.
  const auto column =
      static_cast<std::size_t>(std::clamp(at, 0.0, static_cast<double>(columns_ > 0 ? columns_ - 1 : 0)));
  if (open_ && column != column_) close();
  if (!open_) {
    open_ = true;
    column_ = column;
    first_ = lowest_ = highest_ = point;
  }
  // Strict comparisons keep the earliest of equally low or high points.
  if (point.y < lowest_.y) lowest_ = point;
  if (point.y > highest_.y) highest_ = point;
  last_ = point;
}

void Decimator::close() {
  // In the order they came: the lowest and the highest by x between the others.
  const bool lowFirst = lowest_.x <= highest_.x;
  // A column of one point has it in all four roles; the comparison with the back keeps it once.
  for (const Point& point : {first_, lowFirst ? lowest_ : highest_, lowFirst ? highest_ : lowest_, last_})
    if (kept_.empty() || !(kept_.back() == point)) kept_.push_back(point);
  open_ = false;
}

// Leaves kept_ empty but does not touch the open column, whose points come with a later take.
std::vector<Point> Decimator::take() {
  std::vector<Point> points;
  points.swap(kept_);
  return points;
}

void Decimator::finish() {
  if (open_) close();
}

}  // namespace cli
