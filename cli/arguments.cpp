// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/arguments.h"

#include <algorithm>

namespace cli {

namespace {

// Prepares the command line for CLI11, whose vector parse takes arguments in reverse order. An
// option typed as "--name=" is split into its name and an empty value, but only if the app or a
// subcommand at any depth has that option with a value.
bool TakesValue(const CLI::App& app, const std::string& name) {
  const CLI::Option* option = app.get_option_no_throw(name);
  if (option && option->get_items_expected_max() > 0) return true;
  const std::vector<const CLI::App*> commands = app.get_subcommands([](const CLI::App*) { return true; });
  return std::any_of(commands.begin(), commands.end(),
                     [&](const CLI::App* command) { return TakesValue(*command, name); });
}

}  // namespace

std::vector<std::string> Arguments(const std::vector<std::string>& typed, const CLI::App& app) {
  std::vector<std::string> args;
  bool options = true;
  for (std::size_t i = 1; i < typed.size(); ++i) {
    std::string arg = typed[i];
    // From here on everything is passed through as typed.
    if (arg == "--") options = false;
    // The length test leaves out "--=", which has no name.
    if (options && arg.size() > 3 && arg.starts_with("--") && arg.find('=') == arg.size() - 1 &&
        TakesValue(app, arg.substr(0, arg.size() - 1))) {
      arg.pop_back();
      args.push_back(std::move(arg));
      args.emplace_back();
    } else {
      args.push_back(std::move(arg));
    }
  }
  std::reverse(args.begin(), args.end());
  return args;
}

}  // namespace cli
