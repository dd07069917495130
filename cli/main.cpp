// SPDX-License-Identifier: GPL-3.0-or-later
// quirvantor-cli: the windows' calculations from the command line.
#include <CLI/CLI.hpp>
#include <cctype>
#include <chrono>
#include <optional>
#include <cstdio>
#include <iostream>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

#include "calc/power.h"
#include "calc/ram.h"
#include "cli/calculations.h"
#include "cli/output.h"
#include "cli/steps.h"
#include "numtext/error.h"
#include "numtext/number_to_text.h"
#include "numtext/text_to_number.h"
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

struct CpuOptions {
  cli::CpuInput input;
  std::string type, vcore, pci, pciOn = "1/1/1", agp, agpOn = "0/0/0";
  bool separateAgp = false;
  bool vcoreGiven = false;
};

void AddCpuOptions(CLI::App* command, CpuOptions& options, const char* fsb, const char* multi) {
  command->add_option("--multi", options.input.multi, multi);
  command->add_option("--clock", options.input.clock, "processor clock in MHz, when no multiplier is given");
  command->add_option("--fsb", options.input.fsb, fsb)->required();
  command->add_option("--type", options.type, "processor type (see: types)");
  command->add_option("--vcore", options.vcore, "core voltage");
  command->add_option("--pci", options.pci, "thresholds of the PCI dividers 1/4, 1/5, 1/6: T1/T2/T3");
  command->add_option("--pci-on", options.pciOn, "PCI dividers on or off (default 1/1/1)");
  command->add_flag("--separate-agp", options.separateAgp, "the AGP clock by dividers of its own");
  command->add_option("--agp", options.agp, "thresholds of the AGP dividers 1/2, 2/5, 1/3: T1/T2/T3");
  command->add_option("--agp-on", options.agpOn, "AGP dividers on or off (default 0/0/0)");
}

// The CPU group's input as the windows hold it; throws a usage error.
cli::CpuInput CpuInputOf(const CLI::App* command, CpuOptions options, bool comma) {
  if (options.input.multi.empty() && options.input.clock.empty())
    throw CLI::ValidationError(command->get_name(), "needs --multi or --clock");
  if (!options.type.empty()) options.input.type = ProcessorType(options.type);
  if (command->count("--vcore")) options.input.vcore = options.vcore;
  // The dialog's defaults, written with the windows' mark.
  std::array<std::string, 3> defaults;
  for (std::size_t i = 0; i < 3; ++i) {
    defaults[i] = std::string(calc::kDefaultThresholds[i]);
    if (comma) std::replace(defaults[i].begin(), defaults[i].end(), '.', ',');
  }
  options.input.dividers = {
      {options.pci.empty() ? defaults : Three(options.pci, "--pci"), Switches(options.pciOn, "--pci-on")},
      options.separateAgp,
      {options.agp.empty() ? defaults : Three(options.agp, "--agp"), Switches(options.agpOn, "--agp-on")}};
  return options.input;
}

}  // namespace

namespace {

// A bar on the terminal's standard error for a sweep that takes more than a
// second; nothing where stderr is no terminal.
class Progress {
 public:
  explicit Progress(std::uint64_t rows) : rows_(rows), shown_(isatty(STDERR_FILENO) != 0) {}

  void update(std::uint64_t done) {
    if (!shown_ || done % 4096 != 0) return;
    const auto elapsed = std::chrono::steady_clock::now() - start_;
    if (elapsed < std::chrono::seconds(1)) return;
    const auto filled = static_cast<int>(40 * done / rows_);
    std::fprintf(stderr, "\r[%-40s] %3d%%", std::string(static_cast<std::size_t>(filled), '#').c_str(),
                 static_cast<int>(100 * done / rows_));
    drawn_ = true;
  }

  void end() {
    if (drawn_) std::fprintf(stderr, "\r%48s\r", "");
  }

 private:
  std::uint64_t rows_;
  bool shown_;
  bool drawn_ = false;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// The plot helper, fed with the rows as they come; it draws when its input ends.
class Plot {
 public:
  Plot(const std::string& file, const std::vector<std::string>& titles) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("cannot start the plot helper");
    std::vector<std::string> args{Helper(), file};
    args.insert(args.end(), titles.begin(), titles.end());
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[0], STDIN_FILENO);
      close(fds[0]);
      close(fds[1]);
      std::vector<char*> argv;
      for (std::string& arg : args) argv.push_back(arg.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      std::fprintf(stderr, "cannot run %s\n", argv[0]);
      _exit(127);
    }
    close(fds[0]);
    input_ = fdopen(fds[1], "w");
  }
  Plot(const Plot&) = delete;
  Plot& operator=(const Plot&) = delete;
  ~Plot() { finish(); }

  void add(const cli::Fields& row, bool fsbSwept) {
    const auto dot = [](std::string text) {
      std::replace(text.begin(), text.end(), ',', '.');
      return text;
    };
    std::fprintf(input_, "%s %s %s %s %s %s\n", dot(row[fsbSwept ? 0 : 1].text).c_str(), dot(row[2].text).c_str(),
                 dot(row[4].text).c_str(), dot(row[6].text).c_str(), row[3].text.c_str(), row[5].text.c_str());
  }

  // True once the file is written.
  bool finish() {
    if (!input_) return status_ == 0;
    std::fclose(input_);
    input_ = nullptr;
    int status = 0;
    waitpid(pid_, &status, 0);
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    return status_ == 0;
  }

 private:
  // Beside this program in the build, in libexec once installed.
  static std::string Helper() {
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    const std::string dir = length > 0 ? std::string(self, static_cast<std::size_t>(length)) : std::string();
    const std::string base = dir.substr(0, dir.rfind('/'));
    const std::string beside = base + "/quirvantor-plot";
    if (access(beside.c_str(), X_OK) == 0) return beside;
    return base + "/../libexec/quirvantor/quirvantor-plot";
  }

  pid_t pid_ = -1;
  FILE* input_ = nullptr;
  int status_ = 0;
};

int Sweep(const CLI::App* command, const CpuOptions& options, const numtext::Reading& reading, cli::Language tr,
          cli::Format format, const std::string& plotFile) {
  const bool fsbRange = options.input.fsb.find(':') != std::string::npos;
  const bool multiRange = options.input.multi.find(':') != std::string::npos;
  if (fsbRange == multiRange)
    throw CLI::ValidationError("sweep", "needs one range: --fsb FROM:TO:STEP or --multi FROM:TO:STEP");
  const std::optional<cli::DecimalSteps> steps =
      cli::DecimalSteps::Parse(fsbRange ? options.input.fsb : options.input.multi);
  if (!steps) throw CLI::ValidationError(fsbRange ? "--fsb" : "--multi", "FROM:TO:STEP with STEP > 0 and FROM <= TO");
  cli::CpuInput input = CpuInputOf(command, options, reading.comma);
  std::string& swept = fsbRange ? input.fsb : input.multi;

  // Every row reads the same thresholds and fixed values: each that has two
  // marks warns once, and the rows are read without warning.
  std::vector<std::string> read(input.dividers.pci.thresholds.begin(), input.dividers.pci.thresholds.end());
  if (input.dividers.separateAgp) read.insert(read.end(), input.dividers.agp.thresholds.begin(), input.dividers.agp.thresholds.end());
  read.push_back(fsbRange ? input.multi : input.fsb);
  if (input.multi.empty()) read.push_back(input.clock);
  if (input.vcore) read.push_back(*input.vcore);
  for (const std::string& text : read)
    if (numtext::HasTooManySeparators(text) && reading.warning) reading.warning(numtext::kTooManySeparators);
  const numtext::Reading quiet{reading.comma, reading.systemMark, {}};

  const std::vector<std::string> names = cli::SweepNames(tr);
  std::unique_ptr<Plot> plot;
  if (!plotFile.empty()) {
    plot = std::make_unique<Plot>(
        plotFile, std::vector<std::string>{fsbRange ? tr("FSB (MHz)", "FSB (MHz)") : tr("multiplier", "Multiplikator"),
                                           tr("processor clock (MHz)", "Prozessortakt (MHz)"),
                                           tr("bus clocks (MHz)", "Bustakte (MHz)"), "CPU", "PCI", "AGP",
                                           tr("nominal", "Nennwert"), tr("above nominal", "über Nennwert"),
                                           tr("divider switch", "Teilerwechsel")});
  }
  cli::RowWriter writer(std::cout, format, reading.comma, names, std::vector<std::size_t>(names.size(), 8));
  Progress progress(steps->count());
  for (std::uint64_t i = 0; i < steps->count(); ++i) {
    swept = steps->at(i, reading.comma ? ',' : '.');
    try {
      const cli::Fields row = cli::SweepRow(input, quiet, names);
      writer.row(row);
      if (plot) plot->add(row, fsbRange);
    } catch (const numtext::Error& error) {
      writer.finish();
      progress.end();
      std::cerr << tr("row ", "Zeile ") << i + 1 << " (" << swept << "): " << numtext::ReportText(error.what()) << '\n';
      return 1;
    }
    progress.update(i + 1);
  }
  writer.finish();
  progress.end();
  if (plot && !plot->finish()) {
    std::cerr << "cannot draw " << plotFile << '\n';
    return 1;
  }
  return 0;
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

  CpuOptions cpuOptions;
  CLI::App* cpu = app.add_subcommand("cpu", "processor, AGP and PCI clocks, and the dissipation");
  AddCpuOptions(cpu, cpuOptions, "front-side bus clock in MHz", "multiplier");
  CpuOptions sweepOptions;
  std::string plotFile;
  CLI::App* sweep = app.add_subcommand(
      "sweep", "the CPU group over a range of the FSB or of the multiplier, one row per step");
  AddCpuOptions(sweep, sweepOptions, "front-side bus clock in MHz, or FROM:TO:STEP",
                "multiplier, or FROM:TO:STEP");
  sweep->add_option("--plot", plotFile, "also draw the clocks into FILE.svg or FILE.png")
      ->check([](const std::string& file) -> std::string {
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
      records.push_back(cli::Cpu(CpuInputOf(cpu, cpuOptions, comma), reading, tr));
    } else if (*sweep) {
      return Sweep(sweep, sweepOptions, reading, tr, chosen, plotFile);
    }
    cli::Write(std::cout, chosen, comma, records);
  } catch (const numtext::Error& error) {
    std::cerr << numtext::ReportText(error.what()) << '\n';
    return 1;
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : kUsageError;
  }
  return 0;
}
