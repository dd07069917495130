// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/calculations.h"

#include "calc/conversion.h"
#include "calc/power.h"
#include "calc/ram.h"
#include "numtext/number_to_text.h"
#include "numtext/rounding.h"
#include "numtext/text_to_number.h"

namespace cli {

namespace {

// What the conversion pairs write for a value below the range.
constexpr const char* kBelowRange = "-";

std::string Divider(calc::Divider divider) {
  return std::to_string(divider.numerator) + "/" + std::to_string(divider.denominator);
}

}  // namespace

Fields Ram(const std::string& ns, calc::MemoryType type, const numtext::Reading& reading, Language tr) {
  const double clock = calc::MemoryClock(numtext::TextToNumber(ns, reading));
  Fields fields{{tr("clock (MHz)", "Takt (MHz)"), numtext::NumberToText(clock, reading.comma)}};
  // The window leaves the effective clock as it was when it comes out 0.
  const double effective = calc::EffectiveClock(clock, type);
  fields.push_back({tr("effective (MHz)", "effektiv (MHz)"),
                    effective != 0 ? numtext::NumberToText(effective, reading.comma) : ""});
  return fields;
}

namespace {
std::string Whole(std::optional<double> value, bool comma) {
  return value ? numtext::NumberToText(*value, comma) : kBelowRange;
}
}  // namespace

Fields Rating(const std::string& mhz, const numtext::Reading& reading, Language tr) {
  return {{tr("P-Rating", "P-Rating"),
           Whole(calc::RatingOfClock(numtext::TextToNumber(mhz, reading)), reading.comma)}};
}

Fields ClockOfRating(const std::string& rating, const numtext::Reading& reading, Language tr) {
  return {{tr("CPU clock (MHz)", "tatsächlicher Takt (MHz)"),
           Whole(calc::ClockOfRating(numtext::TextToNumber(rating, reading)), reading.comma)}};
}

Fields CubicMetres(const std::string& cfm, const numtext::Reading& reading, Language) {
  return {{"m³/h", numtext::NumberToText(calc::CubicMetresPerHour(numtext::TextToNumber(cfm, reading)),
                                        reading.comma)}};
}

Fields CubicFeet(const std::string& m3h, const numtext::Reading& reading, Language) {
  return {{"CFM", numtext::NumberToText(calc::CubicFeetPerMinute(numtext::TextToNumber(m3h, reading)),
                                       reading.comma)}};
}

Fields Cpu(const CpuInput& input, const numtext::Reading& reading, Language tr) {
  const auto text = [&](double value) { return numtext::NumberToText(value, reading.comma); };
  std::string multi = input.multi;
  if (multi.empty()) {
    const double mhz = numtext::TextToNumber(input.clock, reading);
    const double fsb = numtext::TextToNumber(input.fsb, reading);
    multi = text(calc::Multiplier(mhz, fsb));
  }
  // Read back as shown, as the window does with a multiplier it wrote.
  const double mult = numtext::TextToNumber(multi, reading);
  const double fsb = numtext::TextToNumber(input.fsb, reading);
  const calc::BusClocks clocks = calc::DivideBusClocks(fsb, input.dividers, reading);
  const std::string cpu = text(calc::CpuClock(mult, fsb));
  const std::string agp = text(numtext::RoundTo(clocks.agp.mhz, 100));
  const std::string pci = text(numtext::RoundTo(clocks.pci.mhz, 100));
  Fields fields{{tr("multiplier", "Multiplikator"), multi},
                {tr("CPU (MHz)", "CPU (MHz)"), cpu},
                {tr("AGP (MHz)", "AGP (MHz)"), agp},
                {tr("AGP rule", "AGP-Regel"), std::to_string(clocks.agp.selection.rule)},
                {tr("AGP divider", "AGP-Teiler"), Divider(clocks.agp.divider)},
                {tr("PCI (MHz)", "PCI (MHz)"), pci},
                {tr("PCI rule", "PCI-Regel"), std::to_string(clocks.pci.selection.rule)},
                {tr("PCI divider", "PCI-Teiler"), Divider(clocks.pci.divider)}};
  if (!input.type && !input.vcore) return fields;
  double heatFactor = 0;
  std::string vcore = input.vcore.value_or("");
  if (input.type) {
    const calc::ProcessorType& type = calc::ProcessorTypeTable.at(*input.type);
    heatFactor = type.heatFactor;
    if (!input.vcore) vcore = text(type.coreVoltage);
  }
  const double voltage = numtext::TextToNumber(vcore, reading);
  fields.push_back({tr("dissipation", "Verlustleistung"), text(calc::Dissipation(voltage, fsb, mult, heatFactor)) + "W"});
  return fields;
}

}  // namespace cli
