// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace cli {

// The command line as CLI::App::parse takes it (reversed, without the
// program's name that typed starts with), where "--name=" of an option that takes a value is the
// empty text, as "--name ''" is: CLI11 would take the next argument as its
// value. Nothing after a bare "--" is touched.
std::vector<std::string> Arguments(const std::vector<std::string>& typed, const CLI::App& app);

}  // namespace cli
