// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sweep.h"

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <iostream>
#include <memory>

#include "cli/interrupt.h"
#include "cli/output.h"
#include "cli/plot_feed.h"
#include "cli/steps.h"
#include "cli/terminal.h"
#include "numtext/error.h"
#include "numtext/text_to_number.h"

namespace cli {

namespace {

// A bar on the terminal's standard error for a sweep that takes more than a
// second; nothing where stderr is no terminal. Drawn again only when the
// percentage moves on, except where the rows go to the same terminal: there
// it is cleared before each row and drawn again after it, so that a row and
// the bar never share a line.
class Progress {
 public:
  explicit Progress(std::uint64_t rows)
      : rows_(rows), shown_(IsTerminal(Stream::Err)), shared_(shown_ && SharedTerminal()) {
    // Narrower than the terminal, or a wrapped bar could not be drawn over.
    if (const std::size_t columns = shown_ ? TerminalColumns() : 0; columns > 0) {
      width_ = std::min<std::size_t>(width_, columns > 9 ? columns - 9 : 0);
      shown_ = width_ >= 10;
    }
  }

  // Before a row goes out.
  void clear() {
    if (shared_ && drawn_ >= 0) erase();
  }

  // After the row: done rows of all.
  void update(std::uint64_t done) {
    if (!shown_) return;
    if (!started_) {
      if (done % 4096 != 0 || std::chrono::steady_clock::now() - start_ < std::chrono::seconds(1)) return;
      started_ = true;
    }
    const auto percent = static_cast<int>(100 * done / rows_);
    if (percent == drawn_) return;
    if (shared_) std::cout.flush();
    const auto filled = static_cast<std::size_t>(static_cast<double>(width_) * static_cast<double>(done) /
                                                 static_cast<double>(rows_));
    std::cerr << "\r[" << std::string(filled, '#') << std::string(width_ - filled, ' ') << "] " << std::setw(3)
              << percent << '%' << std::flush;
    drawn_ = percent;
  }

  void end() {
    if (drawn_ >= 0) erase();
  }

 private:
  void erase() {
    std::cerr << '\r' << std::string(width_ + 7, ' ') << '\r' << std::flush;
    drawn_ = -1;
  }

  std::uint64_t rows_;
  bool shown_;
  bool shared_;  // the rows go to the bar's terminal
  bool started_ = false;
  std::size_t width_ = 40;
  int drawn_ = -1;  // the percentage on the terminal, -1 when none is
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// A value as typed, with the output's mark.
std::string Shown(std::string text, bool comma) {
  std::replace(text.begin(), text.end(), comma ? '.' : ',', comma ? ',' : '.');
  return text;
}

}  // namespace

int Sweep(const CLI::App* command, const CpuOptions& options, const numtext::Reading& reading, forms::Language tr,
          Style style, const std::string& plotFile) {
  const bool fsbRange = options.input.fsb.find(':') != std::string::npos;
  const bool multiRange = options.input.multi.find(':') != std::string::npos;
  if (fsbRange == multiRange)
    throw CLI::ValidationError("sweep", "needs one range: --fsb FROM:TO:STEP or --multi FROM:TO:STEP");
  std::string why;
  const std::optional<DecimalSteps> steps =
      DecimalSteps::Parse(fsbRange ? options.input.fsb : options.input.multi, &why);
  if (!steps) throw CLI::ValidationError(fsbRange ? "--fsb" : "--multi", why);
  CpuInput input = CpuInputOf(command, options, reading.comma);
  std::string& swept = fsbRange ? input.fsb : input.multi;

  // Every row reads the same texts: each that has two marks warns once, and
  // the rows are read without warning.
  std::vector<std::string_view> same{fsbRange ? input.multi : input.fsb};
  if (input.multi.empty()) same.push_back(input.clock);
  if (!input.vcore.empty()) same.push_back(input.vcore);
  const groups::CpuRows read = groups::ReadAheadForRows(input.dividers, same, reading);

  const std::vector<std::string> names = SweepNames(tr);
  std::unique_ptr<PlotFeed> plot;
  if (!plotFile.empty()) {
    const bool comma = reading.comma;
    const auto text = [&](std::string_view english, std::string_view german) { return std::string(tr(english, german)); };
    const std::string title =
        fsbRange ? (input.multi.empty()
                        ? text("FSB sweep at a processor clock of ", "FSB-Verlauf bei einem Prozessortakt von ") +
                              Shown(input.clock, comma) + " MHz"
                        : text("FSB sweep at multiplier ", "FSB-Verlauf bei Multiplikator ") + Shown(input.multi, comma))
                 : text("Multiplier sweep at an FSB of ", "Multiplikator-Verlauf bei einem FSB von ") +
                       Shown(input.fsb, comma) + " MHz";
    plot = StartPlot(
        plotFile,
        std::vector<std::string>{title, comma ? "de" : "en",
                                 fsbRange ? text("FSB (MHz)", "FSB (MHz)") : text("multiplier", "Multiplikator"),
                                 text("processor clock (MHz)", "Prozessortakt (MHz)"),
                                 text("bus clocks (MHz)", "Bustakte (MHz)"), "CPU", "PCI", "AGP",
                                 text("nominal", "Nennwert"), text("above nominal", "über Nennwert"),
                                 text("divider switch", "Teilerwechsel")},
        steps->at(0, '.'), steps->at(steps->count() - 1, '.'));
  }
  CatchInterrupts();
  RowWriter writer(std::cout, style, SweepKeys(), names, std::vector<std::size_t>(names.size(), 8));
  Progress progress(steps->count());
  for (std::uint64_t i = 0; i < steps->count() && !Interrupted(); ++i) {
    swept = steps->at(i, reading.comma ? ',' : '.');
    try {
      const SweepTexts row = SweepRow(input, read.rows, read.dividers);
      progress.clear();
      writer.row(row);
      if (plot) plot->add(row, fsbRange);
    } catch (const numtext::Error& error) {
      progress.end();
      writer.finish();
      std::cerr << tr("row ", "Zeile ") << i + 1 << " (" << swept << "): " << numtext::ReportText(error.what()) << '\n';
      return 1;
    }
    progress.update(i + 1);
  }
  progress.end();
  writer.finish();
  const bool drawn = !plot || plot->finish();
  if (Interrupted()) EndBy(Interrupted());
  return drawn ? 0 : 1;
}

}  // namespace cli
