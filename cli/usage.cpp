// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/usage.h"

#include <algorithm>

namespace cli {

// Registers the options common to the subcommands with CLI11, words the help for the CPU group and
// composes messages about what was typed. AddCommonOptions binds the caller's fields by reference,
// so they have to outlive the parse that fills them. DescribeCpuOptions only relabels: CLI11's
// get_option throws for an unknown name, so the options must have been added first.
// WarnIneffective and InTypedOrder look at the typed arguments, the former through the counts
// CLI11 has after parsing.
void AddCommonOptions(CLI::App* command, CommonOptions& options) {
  // The empty description keeps CLI11 from appending the set of allowed values to FORMAT in the
  // help; the check itself still rejects other words.
  command->add_option("--format", options.format, "table, csv or json (default: table on a terminal, else csv)")
      ->type_name("FORMAT")
      ->check(CLI::IsMember({"table", "csv", "json"}).description(""));
  command->add_option("--decimal-mark", options.mark, "\".\" or \",\": as if the system's decimal mark were MARK")
      ->type_name("MARK")
      ->check(CLI::IsMember({".", ","}).description(""));
  command->add_flag("--crlf", options.crlf, "end CSV lines in CR LF as RFC 4180 has it (default: LF)");
}

void DescribeCpuOptions(CLI::App* command, bool ranges) {
  // type_name changes only the placeholder in the help, not how the value is parsed.
  const auto describe = [&](const char* name, const char* value, const std::string& text) {
    command->get_option(name)->type_name(value)->description(text);
  };
  describe("--multi", ranges ? "M|FROM:TO:STEP" : "M",
           ranges ? "multiplier, or the range of multipliers FROM:TO:STEP" : "multiplier");
  describe("--clock", "MHZ", "processor clock in MHz: the multiplier from it and the FSB, when --multi is not given");
  describe("--fsb", ranges ? "MHZ|FROM:TO:STEP" : "MHZ",
           ranges ? "front-side bus clock in MHz, or the range FROM:TO:STEP" : "front-side bus clock in MHz");
  describe("--type", "NAME", "processor type for the dissipation (see: quirvantor-cli types)");
  describe("--vcore", "V", "core voltage in V (default: the processor type's)");
  describe("--pci", "T1/T2/T3",
           "FSB thresholds in MHz of the PCI dividers 1/4, 1/5, 1/6 (default 133.33/166.67/200.00, with the "
           "system's mark)");
  describe("--pci-on", "A/B/C", "each PCI divider on (1) or off (0) (default 1/1/1)");
  describe("--agp", "T1/T2/T3",
           "FSB thresholds in MHz of the AGP dividers 1/2, 2/5, 1/3, with --separate-agp (default "
           "133.33/166.67/200.00)");
  describe("--agp-on", "A/B/C", "each AGP divider on (1) or off (0), with --separate-agp (default 0/0/0)");
}

void WarnIneffective(const CLI::App* command, const CpuOptions& options, std::ostream& err) {
  if (!options.separateAgp) {
    // count() is above 0 only for an option that was typed, so a default never causes a warning.
    for (const char* name : {"--agp", "--agp-on"})
      if (command->count(name)) err << name << " has no effect without --separate-agp\n";
  }
  // The text of --multi is tested, not its count: an empty one leaves --clock in use, and no
  // warning is due.
  if (command->count("--clock") && !options.input.multi.empty())
    err << "--clock has no effect with --multi: the multiplier is given\n";
  if (command->count("--vcore") && options.type.empty())
    err << "--vcore has no effect without --type: the heat factor is then 0, and so the dissipation\n";
}

std::string InTypedOrder(std::vector<std::string> words, const std::vector<std::string>& typed) {
  // The first place where the word stands alone or before "=", from 1 on to skip the program's
  // name. A word not found gets typed.size() and so sorts last.
  const auto at = [&](const std::string& word) {
    for (std::size_t i = 1; i < typed.size(); ++i)
      if (word == typed[i] || typed[i].starts_with(word + "=")) return i;
    return typed.size();
  };
  // Stable, so that words with equal places keep their given order. With "prog --b=1 --a" typed,
  // "--a" is at 2 and "--b" at 1, which gives "--b --a".
  std::stable_sort(words.begin(), words.end(),
                   [&](const std::string& a, const std::string& b) { return at(a) < at(b); });
  std::string text;
  for (const std::string& word : words) (text += text.empty() ? "" : " ") += word;
  return text;
}

}  // namespace cli
