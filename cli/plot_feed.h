// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "cli/calculations.h"

namespace cli {

// The plot helper, fed with the points of a sweep's rows that the plot needs
// as they come; it draws when its input ends.
class PlotFeed {
 public:
  virtual ~PlotFeed() = default;
  // The next row; fsbSwept says which of its values is the x axis.
  virtual void add(const SweepTexts& row, bool fsbSwept) = 0;
  // True once the file is written; the helper has said why not.
  virtual bool finish() = 0;
};

// Starts the helper for file, an .svg or .png file, with the plot's texts
// and the range of the x axis (low and high with "." as the mark). Throws a
// std::runtime_error that names the file when it cannot be written, and a
// usage error where this build draws no plots.
std::unique_ptr<PlotFeed> StartPlot(const std::string& file, const std::vector<std::string>& titles,
                                    const std::string& low, const std::string& high);

}  // namespace cli
