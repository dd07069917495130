// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/calculations.h"

#include <charconv>
#include <utility>

#include "calc/conversion.h"
#include "calc/power.h"
#include "calc/ram.h"
#include "numtext/number_to_text.h"
#include "numtext/rounding.h"
#include "numtext/text_to_number.h"

namespace cli {

namespace {

std::string Divider(calc::Divider divider) {
  char numerator[12];
  char denominator[12];
  std::string text(numerator, std::to_chars(numerator, numerator + sizeof numerator, divider.numerator).ptr);
  text += '/';
  return text.append(denominator, std::to_chars(denominator, denominator + sizeof denominator, divider.denominator).ptr);
}

}  // namespace

Fields Ram(const std::string& ns, calc::MemoryType type, const numtext::Reading& reading, Language tr) {
  const double clock = calc::MemoryClock(numtext::TextToNumber(ns, reading));
  Fields fields{{"clock_mhz", tr("clock (MHz)", "Takt (MHz)"), numtext::NumberToText(clock, reading.comma)}};
  // The window leaves the effective clock as it was when it comes out 0.
  const double effective = calc::EffectiveClock(clock, type);
  fields.push_back({"effective_mhz", tr("effective (MHz)", "effektiv (MHz)"),
                    effective != 0 ? numtext::NumberToText(effective, reading.comma) : ""});
  return fields;
}

namespace {
std::string Whole(std::optional<double> value, bool comma) {
  return value ? numtext::NumberToText(*value, comma) : calc::kBelowRange;
}
}  // namespace

Fields Rating(const std::string& mhz, const numtext::Reading& reading, Language tr) {
  return {{"rating", tr("P-Rating", "P-Rating"),
           Whole(calc::RatingOfClock(numtext::TextToNumber(mhz, reading)), reading.comma)}};
}

Fields ClockOfRating(const std::string& rating, const numtext::Reading& reading, Language tr) {
  return {{"clock_mhz", tr("CPU clock (MHz)", "tatsächlicher Takt (MHz)"),
           Whole(calc::ClockOfRating(numtext::TextToNumber(rating, reading)), reading.comma)}};
}

Fields CubicMetres(const std::string& cfm, const numtext::Reading& reading, Language) {
  return {{"m3h", "m³/h", numtext::NumberToText(calc::CubicMetresPerHour(numtext::TextToNumber(cfm, reading)),
                                        reading.comma)}};
}

Fields CubicFeet(const std::string& m3h, const numtext::Reading& reading, Language) {
  return {{"cfm", "CFM", numtext::NumberToText(calc::CubicFeetPerMinute(numtext::TextToNumber(m3h, reading)),
                                       reading.comma)}};
}

CpuResult CalculateCpu(const CpuInput& input, const numtext::Reading& reading, const BusDivision& divide) {
  const auto text = [&](double value) { return numtext::NumberToText(value, reading.comma); };
  CpuResult result;
  result.multi = input.multi;
  if (result.multi.empty()) {
    const double mhz = numtext::TextToNumber(input.clock, reading);
    const double fsb = numtext::TextToNumber(input.fsb, reading);
    result.multi = text(calc::Multiplier(mhz, fsb));
  }
  // Read back as shown, as the window does with a multiplier it wrote.
  const double mult = numtext::TextToNumber(result.multi, reading);
  const double fsb = numtext::TextToNumber(input.fsb, reading);
  result.clocks = divide(fsb);
  result.cpu = text(calc::CpuClock(mult, fsb));
  const double agp = numtext::RoundTo(result.clocks.agp.mhz, 100);
  const double pci = numtext::RoundTo(result.clocks.pci.mhz, 100);
  result.agp = text(agp);
  result.pci = text(pci);
  result.agpAboveNominal = agp > 66.67;
  result.pciAboveNominal = pci > 33.33;
  if (!input.type && !input.vcore) return result;
  double heatFactor = 0;
  std::string vcore = input.vcore.value_or("");
  if (input.type) {
    const calc::ProcessorType& type = calc::ProcessorTypeTable.at(*input.type);
    heatFactor = type.heatFactor;
    if (!input.vcore) vcore = text(type.coreVoltage);
  }
  const double voltage = numtext::TextToNumber(vcore, reading);
  result.dissipation = text(calc::Dissipation(voltage, fsb, mult, heatFactor)) + "W";
  return result;
}

Fields Cpu(const CpuInput& input, const numtext::Reading& reading, Language tr) {
  const CpuResult result = CalculateCpu(
      input, reading, [&](double fsb) { return calc::DivideBusClocks(fsb, input.dividers, reading); });
  Fields fields{{"multiplier", tr("multiplier", "Multiplikator"), result.multi},
                {"cpu_mhz", tr("CPU (MHz)", "CPU (MHz)"), result.cpu},
                {"agp_mhz", tr("AGP (MHz)", "AGP (MHz)"), result.agp},
                {"agp_rule", tr("AGP rule", "AGP-Regel"), std::to_string(result.clocks.agp.selection.rule)},
                {"agp_divider", tr("AGP divider", "AGP-Teiler"), Divider(result.clocks.agp.divider)},
                {"pci_mhz", tr("PCI (MHz)", "PCI (MHz)"), result.pci},
                {"pci_rule", tr("PCI rule", "PCI-Regel"), std::to_string(result.clocks.pci.selection.rule)},
                {"pci_divider", tr("PCI divider", "PCI-Teiler"), Divider(result.clocks.pci.divider)}};
  if (result.dissipation) fields.push_back({"dissipation_w", tr("dissipation", "Verlustleistung"), *result.dissipation});
  return fields;
}

std::vector<std::string> SweepNames(Language tr) {
  return {tr("FSB (MHz)", "FSB (MHz)"),         tr("multiplier", "Multiplikator"),
          tr("CPU (MHz)", "CPU (MHz)"),         tr("PCI divider", "PCI-Teiler"),
          tr("PCI (MHz)", "PCI (MHz)"),         tr("AGP divider", "AGP-Teiler"),
          tr("AGP (MHz)", "AGP (MHz)"),         tr("dissipation", "Verlustleistung"),
          tr("above nominal", "über Nennwert")};
}

std::vector<std::string> SweepKeys() {
  return {"fsb_mhz", "multiplier", "cpu_mhz", "pci_divider", "pci_mhz", "agp_divider", "agp_mhz", "dissipation_w",
          "above_nominal"};
}

SweepTexts SweepRow(const CpuInput& input, const numtext::Reading& reading, const calc::ReadSettings& dividers) {
  CpuResult result = CalculateCpu(input, reading, [&](double fsb) { return calc::DivideBusClocks(fsb, dividers); });
  std::string above;
  if (result.pciAboveNominal) above = "PCI";
  if (result.agpAboveNominal) above += above.empty() ? "AGP" : " AGP";
  return {input.fsb,
          std::move(result.multi),
          std::move(result.cpu),
          Divider(result.clocks.pci.divider),
          std::move(result.pci),
          Divider(result.clocks.agp.divider),
          std::move(result.agp),
          result.dissipation.value_or(""),
          std::move(above)};
}

}  // namespace cli
