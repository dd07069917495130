// SPDX-License-Identifier: GPL-3.0-or-later
// quirvantor-cli: the windows' calculations from the command line.
#include <CLI/CLI.hpp>
#include <cctype>
#include <cstdio>
#include <iostream>
#include <unistd.h>

#include "calc/power.h"
#include "calc/ram.h"
#include "cli/calculations.h"
#include "cli/output.h"
#include "numtext/error.h"
#include "numtext/number_to_text.h"
#include "ui/system_locale.h"

namespace {

constexpr int kUsageError = 2;

// "A/B/C" into three texts; "/" because "," may be a decimal mark.
std::array<std::string, 3> Three(const std::string& list, const char* option) {
  std::array<std::string, 3> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t end = list.find('/', start);
    if ((i < 2) == (end == std::string::npos)) throw CLI::ValidationError(option, "needs three values: A/B/C");
    parts[i] = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
    start = end + 1;
  }
  return parts;
}

std::array<bool, 3> Switches(const std::string& list, const char* option) {
  std::array<bool, 3> switches{};
  const std::array<std::string, 3> parts = Three(list, option);
  for (std::size_t i = 0; i < 3; ++i) {
    if (parts[i] != "0" && parts[i] != "1") throw CLI::ValidationError(option, "takes 0 or 1 for each divider");
    switches[i] = parts[i] == "1";
  }
  return switches;
}

std::size_t ProcessorType(const std::string& name) {
  const auto same = [&](std::string_view candidate) {
    return candidate.size() == name.size() &&
           std::equal(name.begin(), name.end(), candidate.begin(), [](char a, char b) {
             return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
  };
  for (std::size_t i = 0; i < calc::ProcessorTypeTable.size(); ++i)
    if (same(calc::ProcessorTypeTable[i].name)) return i;
  throw CLI::ValidationError("--type", "unknown processor type '" + name + "' (see: quirvantor-cli types)");
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"The calculations of quirvantor's windows, from the command line.", "quirvantor-cli"};
  app.set_version_flag("--version", "quirvantor-cli 1.5");
  app.require_subcommand(1);
  // The program-wide options may also follow the subcommand.
  app.fallthrough();
  std::string format = isatty(STDOUT_FILENO) ? "table" : "csv";
  app.add_option("--format", format, "table, csv or json (default: table on a terminal, else csv)")
      ->check(CLI::IsMember({"table", "csv", "json"}));
  std::string mark;
  app.add_option("--decimal-mark", mark, "as if the system's decimal mark were this one")
      ->check(CLI::IsMember({".", ","}));

  std::string value;
  std::string memory = "ddr";
  CLI::App* ram = app.add_subcommand("ram", "memory clock and effective clock from the access time in ns");
  ram->add_option("NS", value, "access time")->required();
  ram->add_option("--type", memory, "sdr, ddr or qdr (default ddr)")->check(CLI::IsMember({"sdr", "ddr", "qdr"}));

  CLI::App* rating = app.add_subcommand("rating", "performance rating of a processor clock in MHz");
  rating->add_option("MHZ", value)->required();
  CLI::App* clock = app.add_subcommand("clock", "processor clock of a performance rating");
  clock->add_option("RATING", value)->required();
  CLI::App* cfm = app.add_subcommand("cfm", "airflow in cubic feet per minute to m³/h");
  cfm->add_option("X", value)->required();
  CLI::App* m3h = app.add_subcommand("m3h", "airflow in m³/h to cubic feet per minute");
  m3h->add_option("X", value)->required();
  CLI::App* types = app.add_subcommand("types", "the processor types: name, core voltage, heat factor");

  cli::CpuInput input;
  std::string type, vcore, pci, pciOn = "1/1/1", agp, agpOn = "0/0/0";
  bool separateAgp = false;
  CLI::App* cpu = app.add_subcommand("cpu", "processor, AGP and PCI clocks, and the dissipation");
  cpu->add_option("--multi", input.multi, "multiplier");
  cpu->add_option("--clock", input.clock, "processor clock in MHz, when no multiplier is given");
  cpu->add_option("--fsb", input.fsb, "front-side bus clock in MHz")->required();
  cpu->add_option("--type", type, "processor type (see: types)");
  cpu->add_option("--vcore", vcore, "core voltage");
  cpu->add_option("--pci", pci, "thresholds of the PCI dividers 1/4, 1/5, 1/6: T1/T2/T3");
  cpu->add_option("--pci-on", pciOn, "PCI dividers on or off (default 1/1/1)");
  cpu->add_flag("--separate-agp", separateAgp, "the AGP clock by dividers of its own");
  cpu->add_option("--agp", agp, "thresholds of the AGP dividers 1/2, 2/5, 1/3: T1/T2/T3");
  cpu->add_option("--agp-on", agpOn, "AGP dividers on or off (default 0/0/0)");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    const int status = app.exit(error);
    return status == 0 ? 0 : kUsageError;
  }

  if (mark.empty()) {
    ui::ReadSystemDecimalMark();
  } else {
    ui::UseSystemDecimalMark(mark);
  }
  const char systemMark = ui::SystemDecimalMark();
  const bool comma = numtext::ProbeDecimalComma(systemMark);
  const numtext::Reading reading{comma, systemMark, [](std::string_view message) { std::cerr << message << '\n'; }};
  const cli::Language tr{comma};
  const cli::Format chosen = format == "json" ? cli::Format::Json : format == "csv" ? cli::Format::Csv : cli::Format::Table;

  try {
    std::vector<cli::Fields> records;
    if (*ram) {
      const calc::MemoryType kind = memory == "sdr" ? calc::MemoryType::Sdr
                                    : memory == "qdr" ? calc::MemoryType::Qdr
                                                      : calc::MemoryType::Ddr;
      records.push_back(cli::Ram(value, kind, reading, tr));
    } else if (*rating) {
      records.push_back(cli::Rating(value, reading, tr));
    } else if (*clock) {
      records.push_back(cli::ClockOfRating(value, reading, tr));
    } else if (*cfm) {
      records.push_back(cli::CubicMetres(value, reading, tr));
    } else if (*m3h) {
      records.push_back(cli::CubicFeet(value, reading, tr));
    } else if (*types) {
      for (const calc::ProcessorType& each : calc::ProcessorTypeTable)
        records.push_back({{tr("type", "Typ"), std::string(each.name)},
                           {tr("core voltage (V)", "Corespannung (V)"), numtext::NumberToText(each.coreVoltage, comma)},
                           {tr("heat factor", "Wärmefaktor"), numtext::NumberToText(each.heatFactor, comma)}});
    } else if (*cpu) {
      try {
        if (input.multi.empty() && input.clock.empty())
          throw CLI::ValidationError("cpu", "needs --multi or --clock");
        if (!type.empty()) input.type = ProcessorType(type);
        if (cpu->count("--vcore")) input.vcore = vcore;
        // The dialog's defaults, written with the windows' mark.
        std::array<std::string, 3> defaults;
        for (std::size_t i = 0; i < 3; ++i) {
          defaults[i] = std::string(calc::kDefaultThresholds[i]);
          if (comma) std::replace(defaults[i].begin(), defaults[i].end(), '.', ',');
        }
        input.dividers = {{pci.empty() ? defaults : Three(pci, "--pci"), Switches(pciOn, "--pci-on")},
                          separateAgp,
                          {agp.empty() ? defaults : Three(agp, "--agp"), Switches(agpOn, "--agp-on")}};
      } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : kUsageError;
      }
      records.push_back(cli::Cpu(input, reading, tr));
    }
    cli::Write(std::cout, chosen, comma, records);
  } catch (const numtext::Error& error) {
    std::cerr << numtext::ReportText(error.what()) << '\n';
    return 1;
  }
  return 0;
}
