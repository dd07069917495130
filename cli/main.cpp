// SPDX-License-Identifier: GPL-3.0-or-later
// quirvantor-cli: the windows' calculations from the command line.
#include <CLI/CLI.hpp>
#include <cstring>
#include <iostream>
#include <strings.h>

#include "calc/power.h"
#include "cli/arguments.h"
#include "cli/calculations.h"
#include "cli/command_line.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/sweep.h"
#include "cli/terminal.h"
#include "cli/usage.h"
#include "forms/main_form.h"
#include "locale/system_mark.h"
#include "numtext/error.h"
#include "numtext/number_to_text.h"
#include "version.h"

namespace {
// The status for a command line that cannot be used, kept apart from 1, which a failed calculation
// returns.
constexpr int kUsageError = 2;
}  // namespace

int main(int argc, char** argv) {
  const cli::TerminalOutput output;
  CLI::App app{"The calculations of quirvantor's windows, from the command line.", "quirvantor-cli"};
  app.set_version_flag("-V,-v,--version", "quirvantor-cli " + std::string(quirvantor::kVersion));
  app.get_help_ptr()->description("print this help, or a subcommand's after it, and exit");
  app.get_version_ptr()->description("print the version and exit");
  // Exactly one subcommand; with none, the parse throws the RequiredError handled below.
  app.require_subcommand(1);
  // Lets an option that a subcommand does not know go up to the app. Set before the subcommands
  // are added, because CLI11 hands it down to each one as it is created.
  app.fallthrough();
  // A table for someone reading at a terminal, CSV when the output goes to a file or a pipe; an
  // option typed by the user replaces this default.
  cli::CommonOptions common{cli::IsTerminal(cli::Stream::Out) ? "table" : "csv", "", false};
  cli::AddCommonOptions(&app, common);
  // Every subcommand shows them in its help and takes them after its name.
  const auto subcommand = [&](const char* name, const char* description) {
    CLI::App* command = app.add_subcommand(name, description);
    command->get_help_ptr()->description("print this help and exit");
    // Bound to the same variables as the app's own options, so it makes no difference on which
    // side of the subcommand's name they stand.
    cli::AddCommonOptions(command, common);
    return command;
  };
  // References, not copies: the parse further down fills common, and the code after it reads the
  // results through these names.
  std::string& format = common.format;
  std::string& mark = common.mark;
  const bool& crlf = common.crlf;

  // Shared by the five subcommands with one positional value, as only one of them can be chosen in
  // a run.
  std::string value;
  std::string memory = "ddr";
  CLI::App* ram = subcommand("ram", "memory clock and effective clock from the access time in ns");
  ram->add_option("NS", value, "access time of the memory chip in ns")->type_name("")->required();
  ram->add_option("--type", memory, "sdr, ddr or qdr (default ddr)")
      ->type_name("KIND")
      ->check(CLI::IsMember({"sdr", "ddr", "qdr"}).description(""));

  CLI::App* rating = subcommand("rating", "performance rating of a processor clock in MHz");
  rating->add_option("MHZ", value, "processor clock in MHz")->type_name("")->required();
  CLI::App* clock = subcommand("clock", "processor clock of a performance rating");
  clock->add_option("RATING", value, "performance rating, such as 1800")->type_name("")->required();
  CLI::App* cfm = subcommand("cfm", "airflow in cubic feet per minute to m³/h");
  cfm->add_option("CFM", value, "airflow in cubic feet per minute")->type_name("")->required();
  CLI::App* m3h = subcommand("m3h", "airflow in m³/h to cubic feet per minute");
  m3h->add_option("M3H", value, "airflow in m³/h")->type_name("")->required();
  CLI::App* types = subcommand("types", "the processor types: name, core voltage, heat factor");

  cli::CpuOptions cpuOptions;
  CLI::App* cpu = subcommand("cpu", "processor, AGP and PCI clocks, and the dissipation");
  cli::AddCpuOptions(cpu, cpuOptions, "front-side bus clock in MHz", "multiplier");
  cli::DescribeCpuOptions(cpu, false);
  // Kept apart from cpuOptions, although both subcommands register the same option names: here
  // --fsb and --multi may hold a range.
  cli::CpuOptions sweepOptions;
  std::string plotFile;
  CLI::App* sweep = subcommand("sweep", "the CPU group over a range of the FSB or of the multiplier, one row per step");
  cli::AddCpuOptions(sweep, sweepOptions, "front-side bus clock in MHz, or FROM:TO:STEP",
                "multiplier, or FROM:TO:STEP");
  cli::DescribeCpuOptions(sweep, true);
  sweep->add_option("--plot", plotFile, "also draw the clocks into FILE, an .svg or .png file")
      ->type_name("FILE")
      ->check([](const std::string& file) -> std::string {
        const auto ends = [&](const char* suffix) {
          const std::size_t n = std::strlen(suffix);
          // The name must be longer than the suffix, so a bare ".svg" is refused. Case does not
          // count: "clocks.PNG" passes.
          return file.size() > n && strcasecmp(file.c_str() + file.size() - n, suffix) == 0;
        };
        // For CLI11 an empty text means that the value is accepted; any other text is the error
        // message.
        return ends(".svg") || ends(".png") ? "" : "'" + file + "' is no .svg or .png file";
      });

  std::string topic;
  CLI::App* help = app.add_subcommand("help", "this help, or with a SUBCOMMAND its help");
  help->add_option("SUBCOMMAND", topic, "the subcommand to describe")->type_name("");

  const auto unknown = [&](const std::string& name) {
    std::cerr << "unknown subcommand '" << name << "'; the subcommands are:";
    // With a filter, get_subcommands returns all that are defined; without one, as used below,
    // only those found on the command line.
    for (const CLI::App* each : app.get_subcommands([](const CLI::App*) { return true; }))
      std::cerr << ' ' << each->get_name();
    std::cerr << '\n';
    return kUsageError;
  };
  const std::vector<std::string> typed = cli::CommandLine(argc, argv);
  // Comes after all options are defined, since the app must know which of them take a value. typed
  // keeps the user's order for the error message.
  const std::vector<std::string> arguments = cli::Arguments(typed, app);
  try {
    // The parse uses up the list it is given, so it gets a copy. ExtrasError and RequiredError are
    // kinds of ParseError and must be caught before it.
    app.parse(std::vector<std::string>(arguments));
  } catch (const CLI::ExtrasError&) {
    std::vector<std::string> extras;
    // Arguments left over can lie with the chosen subcommand or with the app, so both are
    // gathered, then reported in the order typed.
    for (const CLI::App* each : app.get_subcommands()) {
      const std::vector<std::string> left = each->remaining();
      extras.insert(extras.end(), left.begin(), left.end());
    }
    const std::vector<std::string> left = app.remaining();
    extras.insert(extras.end(), left.begin(), left.end());
    const std::vector<CLI::App*> chosen = app.get_subcommands();
    const std::string name = app.get_name() + (chosen.empty() ? "" : " " + chosen.front()->get_name());
    std::cerr << name << " does not take: " << cli::InTypedOrder(extras, typed) << '\n';
    // A hint for an option given to the wrong subcommand: "cpu --plot a.svg" is told that --plot
    // belongs to sweep.
    for (const std::string& extra : extras)
      if (extra.starts_with("--") && !chosen.empty() && chosen.front() != sweep && sweep->get_option_no_throw(extra))
        std::cerr << extra << " belongs to sweep\n";
    std::cerr << "Run with --help for more information.\n";
    return kUsageError;
  } catch (const CLI::RequiredError& error) {
    // A first word that names no subcommand is the likely mistake.
    const std::vector<std::string> left = app.remaining();
    // With "foo 3", foo is left over and gets the list of subcommands. A first word starting with
    // "-" is an option, so it gets CLI11's own message instead.
    if (app.get_subcommands().empty() && !left.empty() && !left.front().starts_with("-")) return unknown(left.front());
    app.exit(error);
    return kUsageError;
  } catch (const CLI::ParseError& error) {
    const int status = app.exit(error);
    // Help and version requests also arrive here as exceptions, with status 0. CLI11's various
    // error codes all become 2.
    return status == 0 ? 0 : kUsageError;
  }
  // Answered before any decimal mark is looked up or anything is calculated.
  if (*help) {
    if (topic.empty()) {
      std::cout << app.get_formatter()->make_help(&app, app.get_name(), CLI::AppFormatMode::Normal);
      return 0;
    }
    for (const CLI::App* each : app.get_subcommands([](const CLI::App*) { return true; }))
      if (each->get_name() == topic && each != help) {
        // The app's name is passed along so that the usage line shows the full command, not just
        // the subcommand.
        std::cout << each->help(app.get_name());
        return 0;
      }
    return unknown(topic);
  }
  // Written to stderr, so that output sent to a file or a pipe holds results only.
  if (*cpu) cli::WarnIneffective(cpu, cpuOptions, std::cerr);
  if (*sweep) cli::WarnIneffective(sweep, sweepOptions, std::cerr);

  // Without a mark on the command line the system's own applies.
  const char systemMark = mark.empty() ? locale::SystemDecimalMark() : numtext::SystemMarkOf(mark);
  const bool comma = numtext::ProbeDecimalComma(systemMark);
  const numtext::Reading reading{comma, systemMark, [](std::string_view message) { std::cerr << message << '\n'; }};
  // The language of the names hangs on the same flag as the decimal mark, so names and numbers
  // change together.
  const forms::Language tr{comma};
  // Any format other than "json" and "csv" ends up as a table.
  const cli::Style style{
      format == "json" ? cli::Format::Json : format == "csv" ? cli::Format::Csv : cli::Format::Table, comma, crlf};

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
      // One record for each processor type; no typed number is read here, only the mark matters
      // for writing.
      for (const calc::ProcessorType& each : calc::ProcessorTypeTable)
        records.push_back(
            {{"type", std::string(tr("type", "Typ")), std::string(each.name)},
             {"core_voltage_v", std::string(tr("core voltage (V)", "Corespannung (V)")),
              numtext::NumberToText(each.coreVoltage, comma)},
             {"heat_factor", std::string(tr("heat factor", "Wärmefaktor")), numtext::NumberToText(each.heatFactor, comma)}});
    } else if (*cpu) {
      // CpuInputOf() checks what the parse could not and throws CLI11's ValidationError, a
      // ParseError, which the second handler below turns into status 2.
      records.push_back(cli::Cpu(cli::CpuInputOf(cpu, cpuOptions, comma), reading, tr));
    } else if (*sweep) {
      // The sweep writes its own output and returns its own status, so it never reaches the
      // Write() that the other subcommands share.
      return cli::Sweep(sweep, sweepOptions, reading, tr, style, plotFile);
    }
    // Reached only when each calculation has succeeded: an error on the way leaves no partial
    // result on stdout.
    cli::Write(std::cout, style, records);
  } catch (const numtext::Error& error) {
    std::cerr << numtext::ReportText(error.what()) << '\n';
    return 1;
  } catch (const CLI::ParseError& error) {
    // CLI11's errors are std::exceptions as well, so this handler must stand before the general
    // one, which would return 1.
    return app.exit(error) == 0 ? 0 : kUsageError;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
