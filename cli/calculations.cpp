// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/calculations.h"

#include <charconv>
#include <optional>
#include <utility>

#include "groups/conversions.h"
#include "groups/ram.h"
#include "groups/sink.h"
#include "numtext/error.h"

namespace cli {

namespace {

// What the handler steps wrote, by field.
struct Written {
  // One slot per window field, indexed by the enum's value. An empty optional means the handler
  // never wrote that field, which is not the same as a written empty text.
  std::array<std::optional<std::string>, groups::kFieldCount> texts;

  // The returned function holds this, so the Written must stay in place and outlive the call it is
  // passed to. A second write to a field replaces the first.
  groups::Sink sink() {
    return [this](groups::Field field, std::string text) { texts[static_cast<std::size_t>(field)] = std::move(text); };
  }
  // Moves the text out, so take a field once: has() still says true afterwards, but the text is
  // gone. A field never written gives "".
  std::string take(groups::Field field) { return std::move(texts[static_cast<std::size_t>(field)]).value_or(""); }
  bool has(groups::Field field) const { return texts[static_cast<std::size_t>(field)].has_value(); }
};

std::string Divider(calc::Divider divider) {
  char numerator[12];
  char denominator[12];
  // to_chars writes no terminating zero, so the end pointer it returns marks where the digits
  // stop: 2 and 5 give "2/5".
  std::string text(numerator, std::to_chars(numerator, numerator + sizeof numerator, divider.numerator).ptr);
  text += '/';
  return text.append(denominator, std::to_chars(denominator, denominator + sizeof denominator, divider.denominator).ptr);
}

std::string Leave(groups::Field field, std::string_view text, const numtext::Reading& reading) {
  // Checked before the handler runs: a text it leaves alone would write nothing, and take() would
  // then pass an empty text off as a result.
  if (groups::ConvertsNothing(text)) throw numtext::ConversionError(text);
  Written written;
  groups::Leave(field, text, reading, written.sink());
  // Leaving one field of a pair fills in the other, so the result is looked up under the partner,
  // not under the field that was read.
  return written.take(groups::Partner(field));
}

// A template because Cpu() passes the thresholds still as texts, while SweepRow() passes settings
// read once for all rows.
template <typename Dividers>
groups::CpuReport Calculate(const CpuInput& input, const Dividers& dividers, const numtext::Reading& reading,
                            Written& written) {
  // A copy, since input is const and a sweep may use it again: what the call does to the processor
  // does not reach the next row.
  groups::Processor processor = input.processor;
  return groups::Cpu({input.multi, input.clock, input.fsb, input.vcore}, dividers, processor, reading,
                     written.sink());
}

}  // namespace

Fields Ram(std::string_view ns, int memoryType, const numtext::Reading& reading, forms::Language tr) {
  Written written;
  groups::Ram(ns, memoryType, reading, written.sink());
  // The window leaves the effective clock as it was when it comes out 0.
  return {{"clock_mhz", std::string(tr("clock (MHz)", "Takt (MHz)")), written.take(groups::Field::EDITnsmhz)},
          {"effective_mhz", std::string(tr("effective (MHz)", "effektiv (MHz)")),
           written.take(groups::Field::EDITmhz1)}};
}

Fields Rating(std::string_view mhz, const numtext::Reading& reading, forms::Language tr) {
  return {{"rating", std::string(tr("P-Rating", "P-Rating")), Leave(groups::Field::EDITmhz, mhz, reading)}};
}

Fields Clock(std::string_view rating, const numtext::Reading& reading, forms::Language tr) {
  return {{"clock_mhz", std::string(tr("CPU clock (MHz)", "tatsächlicher Takt (MHz)")),
           Leave(groups::Field::EDITrating, rating, reading)}};
}

// The unit reads the same in both languages, so the language goes unused, here and in CubicFeet().
Fields CubicMetres(std::string_view cfm, const numtext::Reading& reading, forms::Language) {
  return {{"m3h", "m³/h", Leave(groups::Field::EDITcfm, cfm, reading)}};
}

Fields CubicFeet(std::string_view m3h, const numtext::Reading& reading, forms::Language) {
  return {{"cfm", "CFM", Leave(groups::Field::EDITmmmh, m3h, reading)}};
}

Fields Cpu(const CpuInput& input, const numtext::Reading& reading, forms::Language tr) {
  Written written;
  const groups::CpuReport report = Calculate(input, input.dividers, reading, written);
  const auto name = [&](std::string_view english, std::string_view german) { return std::string(tr(english, german)); };
  // Without a written dissipation the field is left out altogether. SweepRow() keeps an empty text
  // instead, since its columns are fixed.
  const bool powered = written.has(groups::Field::EDITabwaerme);
  // When the handler wrote no multiplier, the one given is shown exactly as typed.
  std::string multi = written.has(groups::Field::EDITmulti) ? written.take(groups::Field::EDITmulti) : input.multi;
  Fields fields{{"multiplier", name("multiplier", "Multiplikator"), std::move(multi)},
                {"cpu_mhz", name("CPU (MHz)", "CPU (MHz)"), written.take(groups::Field::EDITcpu)},
                {"agp_mhz", name("AGP (MHz)", "AGP (MHz)"), written.take(groups::Field::EDITagp)},
                {"agp_rule", name("AGP rule", "AGP-Regel"), std::to_string(report.clocks.agp.selection.rule)},
                {"agp_divider", name("AGP divider", "AGP-Teiler"), Divider(report.clocks.agp.divider)},
                {"pci_mhz", name("PCI (MHz)", "PCI (MHz)"), written.take(groups::Field::EDITpci)},
                {"pci_rule", name("PCI rule", "PCI-Regel"), std::to_string(report.clocks.pci.selection.rule)},
                {"pci_divider", name("PCI divider", "PCI-Teiler"), Divider(report.clocks.pci.divider)}};
  if (powered) {
    fields.push_back(
        {"dissipation_w", name("dissipation", "Verlustleistung"), written.take(groups::Field::EDITabwaerme)});
  }
  return fields;
}

std::vector<std::string> SweepNames(forms::Language tr) {
  std::vector<std::string> names;
  // Only the first pair is spelled out: it gives the list its element type, which bare braces
  // cannot. The order must match SweepKeys() and SweepRow().
  for (const auto& [english, german] :
       {std::pair{"FSB (MHz)", "FSB (MHz)"}, {"multiplier", "Multiplikator"}, {"CPU (MHz)", "CPU (MHz)"},
        {"PCI divider", "PCI-Teiler"}, {"PCI (MHz)", "PCI (MHz)"}, {"AGP divider", "AGP-Teiler"},
        {"AGP (MHz)", "AGP (MHz)"}, {"dissipation", "Verlustleistung"}, {"above nominal", "über Nennwert"}})
    names.emplace_back(tr(english, german));
  return names;
}

// Matched to the names and texts by position alone, so a column added or moved here must change in
// SweepNames(), SweepRow() and the size of SweepTexts too.
std::vector<std::string> SweepKeys() {
  return {"fsb_mhz", "multiplier", "cpu_mhz", "pci_divider", "pci_mhz", "agp_divider", "agp_mhz", "dissipation_w",
          "above_nominal"};
}

SweepTexts SweepRow(const CpuInput& input, const numtext::Reading& reading, const groups::ReadSettings& dividers) {
  Written written;
  const groups::CpuReport report = Calculate(input, dividers, reading, written);
  // Ends as "", "PCI", "AGP" or "PCI AGP"; the space is added only when PCI stands before it.
  std::string above;
  if (report.pciAboveNominal) above = "PCI";
  if (report.agpAboveNominal) above += above.empty() ? "AGP" : " AGP";
  std::string multi = written.has(groups::Field::EDITmulti) ? written.take(groups::Field::EDITmulti) : input.multi;
  // PCI comes before AGP here, the other way round from Cpu(). A dissipation not written stays as
  // "" so that the last column keeps its place.
  return {input.fsb,
          std::move(multi),
          written.take(groups::Field::EDITcpu),
          Divider(report.clocks.pci.divider),
          written.take(groups::Field::EDITpci),
          Divider(report.clocks.agp.divider),
          written.take(groups::Field::EDITagp),
          written.take(groups::Field::EDITabwaerme),
          std::move(above)};
}

}  // namespace cli
