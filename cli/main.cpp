// SPDX-License-Identifier: GPL-3.0-or-later
// quirvantor-cli: the windows' calculations from the command line.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstring>
#include <iostream>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "calc/power.h"
#include "cli/calculations.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/sweep.h"
#include "numtext/error.h"
#include "forms/main_form.h"
#include "locale/system_mark.h"
#include "numtext/number_to_text.h"
#include "version.h"

namespace {
constexpr int kUsageError = 2;

bool OnTerminal(std::FILE* stream) {
#ifdef _WIN32
  return _isatty(_fileno(stream)) != 0;
#else
  return isatty(fileno(stream)) != 0;
#endif
}

#ifdef _WIN32
// The texts are UTF-8: a console shows them so while the program runs, and
// a redirected file gets them as they are, with the line ends the program
// writes (CSV's own are CR LF already).
class Utf8Console {
 public:
  Utf8Console() : saved_(GetConsoleOutputCP()) {
    SetConsoleOutputCP(CP_UTF8);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
  }
  ~Utf8Console() { SetConsoleOutputCP(saved_); }
  Utf8Console(const Utf8Console&) = delete;
  Utf8Console& operator=(const Utf8Console&) = delete;

 private:
  UINT saved_;
};
#endif
}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  const Utf8Console console;
#endif
  CLI::App app{"The calculations of quirvantor's windows, from the command line.", "quirvantor-cli"};
  app.set_version_flag("--version", "quirvantor-cli " + std::string(quirvantor::kVersion));
  app.require_subcommand(1);
  // The program-wide options may also follow the subcommand.
  app.fallthrough();
  std::string format = OnTerminal(stdout) ? "table" : "csv";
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

  cli::CpuOptions cpuOptions;
  CLI::App* cpu = app.add_subcommand("cpu", "processor, AGP and PCI clocks, and the dissipation");
  cli::AddCpuOptions(cpu, cpuOptions, "front-side bus clock in MHz", "multiplier");
  cli::CpuOptions sweepOptions;
  std::string plotFile;
  CLI::App* sweep = app.add_subcommand(
      "sweep", "the CPU group over a range of the FSB or of the multiplier, one row per step");
  cli::AddCpuOptions(sweep, sweepOptions, "front-side bus clock in MHz, or FROM:TO:STEP",
                "multiplier, or FROM:TO:STEP");
  sweep->add_option("--plot", plotFile, "also draw the clocks into FILE.svg or FILE.png")
      ->check([](const std::string& file) -> std::string {
#ifdef _WIN32
        (void)file;
        return "plots are drawn on Linux only";
#endif
        const auto ends = [&](const char* suffix) {
          const std::size_t n = std::strlen(suffix);
          return file.size() > n && file.compare(file.size() - n, n, suffix) == 0;
        };
        return ends(".svg") || ends(".png") ? "" : "a .svg or .png file";
      });

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    const int status = app.exit(error);
    return status == 0 ? 0 : kUsageError;
  }

  const char systemMark = mark.empty() ? locale::SystemDecimalMark() : numtext::SystemMarkOf(mark);
  const bool comma = numtext::ProbeDecimalComma(systemMark);
  const numtext::Reading reading{comma, systemMark, [](std::string_view message) { std::cerr << message << '\n'; }};
  const forms::Language tr{comma};
  const cli::Format chosen = format == "json" ? cli::Format::Json : format == "csv" ? cli::Format::Csv : cli::Format::Table;

  try {
    std::vector<cli::Fields> records;
    if (*ram) {
      // As the window's list selects its item for a typed text.
      const int kind = forms::ItemIndex(forms::Find(forms::MainForm(), "COBram")->items, memory);
      records.push_back(cli::Ram(value, kind, reading, tr));
    } else if (*rating) {
      records.push_back(cli::Rating(value, reading, tr));
    } else if (*clock) {
      records.push_back(cli::Clock(value, reading, tr));
    } else if (*cfm) {
      records.push_back(cli::CubicMetres(value, reading, tr));
    } else if (*m3h) {
      records.push_back(cli::CubicFeet(value, reading, tr));
    } else if (*types) {
      for (const calc::ProcessorType& each : calc::ProcessorTypeTable)
        records.push_back(
            {{std::string(tr("type", "Typ")), std::string(each.name)},
             {std::string(tr("core voltage (V)", "Corespannung (V)")), numtext::NumberToText(each.coreVoltage, comma)},
             {std::string(tr("heat factor", "Wärmefaktor")), numtext::NumberToText(each.heatFactor, comma)}});
    } else if (*cpu) {
      records.push_back(cli::Cpu(cli::CpuInputOf(cpu, cpuOptions, comma), reading, tr));
    } else if (*sweep) {
      return cli::Sweep(sweep, sweepOptions, reading, tr, chosen, plotFile);
    }
    cli::Write(std::cout, chosen, comma, records);
  } catch (const numtext::Error& error) {
    std::cerr << numtext::ReportText(error.what()) << '\n';
    return 1;
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : kUsageError;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
