// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The points of a long sweep that its plot needs: the x range is cut into
// columns narrower than a pixel, and of the points in a column only the
// first, the lowest, the highest and the last are kept. Drawn as one line,
// they pass within a column's width of every point, so the plot looks the
// same with at most four points a column, whatever the row count.
#include <cstddef>
#include <vector>

namespace cli {

struct Point {
  double x;
  double y;
  bool operator==(const Point&) const = default;
};

class Decimator {
 public:
  // Points come with x from low to high, in that order.
  Decimator(double low, double high, std::size_t columns);

  void add(Point point);
  // The points kept since the last take, in the order they came; a column is
  // kept whole once a point of a later one came, or by finish().
  std::vector<Point> take();
  void finish();

 private:
  void close();

  double low_;
  double scale_;  // columns per unit of x
  std::size_t columns_;
  std::size_t column_ = 0;
  bool open_ = false;
  Point first_{}, lowest_{}, highest_{}, last_{};
  std::vector<Point> kept_;
};

}  // namespace cli
