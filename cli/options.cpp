// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/options.h"

#include "cli/steps.h"
#include "forms/main_form.h"
#include "groups/cpu.h"

namespace cli {

namespace {

// "A/B/C" into three texts; "/" because "," may be a decimal mark.
std::array<std::string, 3> Three(const std::string& list, const char* option) {
  // The parts are views into list, so they are copied into strings before the function returns.
  const std::vector<std::string_view> parts = Split(list, '/');
  if (parts.size() != 3) throw CLI::ValidationError(option, "needs three values: A/B/C");
  return {std::string(parts[0]), std::string(parts[1]), std::string(parts[2])};
}

std::array<bool, 3> Switches(const std::string& list, const char* option) {
  std::array<bool, 3> switches{};
  const std::array<std::string, 3> parts = Three(list, option);
  for (std::size_t i = 0; i < 3; ++i) {
    // Only the exact texts pass: "1/0/1" gives true, false, true, while "yes" or an empty part is
    // refused.
    if (parts[i] != "0" && parts[i] != "1") throw CLI::ValidationError(option, "takes 0 or 1 for each divider");
    switches[i] = parts[i] == "1";
  }
  return switches;
}

// The processor list's item of that name, matched as the window's list
// matches typed text.
int ProcessorType(const std::string& name) {
  const int index = forms::ItemIndex(forms::Find(forms::MainForm(), "COBcputyp")->items, name);
  // Stops here, so that an index standing for no item never reaches ProcessorCloseUp().
  if (index == forms::kNoItem)
    throw CLI::ValidationError("--type", "unknown processor type '" + name + "' (see: quirvantor-cli types)");
  return index;
}

}  // namespace

// CLI11 keeps references to the members of options, so the object must outlive the parse. fsb and
// multi are only help texts, which differ between cpu and sweep.
void AddCpuOptions(CLI::App* command, CpuOptions& options, const char* fsb, const char* multi) {
  command->add_option("--multi", options.input.multi, multi);
  command->add_option("--clock", options.input.clock, "processor clock in MHz, when no multiplier is given");
  command->add_option("--fsb", options.input.fsb, fsb)->required();
  command->add_option("--type", options.type, "processor type (see: types)");
  // Kept out of input.vcore, so that CpuInputOf() can tell a typed voltage from the one the
  // processor list writes.
  command->add_option("--vcore", options.vcore, "core voltage");
  command->add_option("--pci", options.pci, "thresholds of the PCI dividers 1/4, 1/5, 1/6: T1/T2/T3");
  command->add_option("--pci-on", options.pciOn, "PCI dividers on or off (default 1/1/1)");
  command->add_flag("--separate-agp", options.separateAgp, "the AGP clock by dividers of its own");
  command->add_option("--agp", options.agp, "thresholds of the AGP dividers 1/2, 2/5, 1/3: T1/T2/T3");
  command->add_option("--agp-on", options.agpOn, "AGP dividers on or off (default 0/0/0)");
}

// Takes the options by value: the type's voltage and factor go into a copy, and the caller's
// parsed options stay as typed.
CpuInput CpuInputOf(const CLI::App* command, CpuOptions options, bool comma) {
  // Neither option can be marked as required on its own, since either one will do, so the pair is
  // checked here.
  if (options.input.multi.empty() && options.input.clock.empty())
    throw CLI::ValidationError(command->get_name(), "needs --multi or --clock");
  // As the window's fields: the list closed on the type writes its voltage,
  // which a typed one replaces.
  if (!options.type.empty()) {
    groups::ProcessorCloseUp(ProcessorType(options.type), options.input.processor, comma,
                             [&](groups::Field, std::string text) { options.input.vcore = std::move(text); });
  }
  // Asks whether the option was given, not whether it holds text: an empty --vcore clears the
  // type's voltage and with it the dissipation. It must follow the step above, which would
  // overwrite it.
  if (command->count("--vcore")) options.input.vcore = options.vcore;
  const std::array<std::string, 3> defaults = groups::DefaultThresholds(comma);
  // Thresholds not given fall back to the defaults, written with the mark in use. The switches
  // have no such fallback here: their text must hold three values even when the option was not
  // typed.
  options.input.dividers = {
      {options.pci.empty() ? defaults : Three(options.pci, "--pci"), Switches(options.pciOn, "--pci-on")},
      options.separateAgp,
      {options.agp.empty() ? defaults : Three(options.agp, "--agp"), Switches(options.agpOn, "--agp-on")}};
  return options.input;
}

}  // namespace cli
