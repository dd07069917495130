// SPDX-License-Identifier: GPL-3.0-or-later
#include <CLI/CLI.hpp>

#include "cli/plot_feed.h"

namespace cli {

// The helper draws with Qt Charts, which the Windows build does not carry.
std::unique_ptr<PlotFeed> StartPlot(const std::string&, const std::vector<std::string>&, const std::string&,
                                    const std::string&) {
  throw CLI::ValidationError("--plot", "plots are drawn on Linux only; this program writes the rows");
}

}  // namespace cli
