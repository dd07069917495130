// SPDX-License-Identifier: GPL-3.0-or-later
#include "groups/cpu.h"

#include <string>

#include "calc/power.h"
#include "numtext/number_to_text.h"
#include "numtext/rounding.h"
#include "numtext/text_to_number.h"

namespace groups {

namespace {

// Calculates the CPU group's fields and loads the values of a picked processor type. Both Cpu
// overloads wrap their divider settings in a callable and pass it to Calculate, which reads the
// texts, writes the clocks and ends with PowerStep. ProcessorCloseUp and PowerStep share the
// caller's Processor: the heat factor comes from the list alone, while the voltage is replaced by
// whatever the text says.
void PowerStep(std::string_view vcore, double mult, double fsb, Processor& processor,
               const numtext::Reading& reading, const Sink& sink) {
  if (vcore.empty()) return;
  processor.CoreVoltage = numtext::TextToNumber(vcore, reading);
  const double watts = calc::Dissipation(processor.CoreVoltage, fsb, mult, processor.HeatFactor);
  sink(Field::EDITabwaerme, numtext::NumberToText(watts, reading.comma) + "W");
}

template <typename Divide>
CpuReport Calculate(const CpuTexts& texts, const Divide& divide, Processor& processor,
                    const numtext::Reading& reading, const Sink& sink) {
  const auto text = [&](double value) { return numtext::NumberToText(value, reading.comma); };
  // Declared outside the branch because multi may view its characters until the multiplier is read
  // below.
  std::string worked;
  std::string_view multi = texts.multi;
  if (multi.empty()) {
    const double mhz = numtext::TextToNumber(texts.mhz, reading);
    const double fsb = numtext::TextToNumber(texts.fsb, reading);
    worked = text(calc::Multiplier(mhz, fsb));
    sink(Field::EDITmulti, worked);
    multi = worked;
  }
  // A worked-out multiplier is read from its text, so the clock and the power agree with the
  // number shown in EDITmulti.
  const double mult = numtext::TextToNumber(multi, reading);
  const double fsb = numtext::TextToNumber(texts.fsb, reading);
  // The thresholds are read before EDITcpu is written, so a bad one that a rule reaches leaves
  // EDITcpu and the bus fields as they were, though EDITmulti may already be filled.
  CpuReport report{divide(fsb)};
  sink(Field::EDITcpu, text(calc::CpuClock(mult, fsb)));
  const double agp = numtext::RoundTo(report.clocks.agp.mhz, 100);
  sink(Field::EDITagp, text(agp));
  const double pci = numtext::RoundTo(report.clocks.pci.mhz, 100);
  sink(Field::EDITpci, text(pci));
  // Compares the rounded clock, so the flag agrees with the number shown; report.clocks keeps the
  // unrounded one.
  report.agpAboveNominal = agp > calc::kNominalAgp;
  report.pciAboveNominal = pci > calc::kNominalPci;
  PowerStep(texts.vcore, mult, fsb, processor, reading, sink);
  return report;
}

}  // namespace

CpuReport Cpu(const CpuTexts& texts, const DividerSettings& dividers, Processor& processor,
              const numtext::Reading& reading, const Sink& sink) {
  const auto divide = [&](double fsb) { return DivideBusClocks(fsb, dividers, reading); };
  return Calculate(texts, divide, processor, reading, sink);
}

CpuReport Cpu(const CpuTexts& texts, const ReadSettings& dividers, Processor& processor,
              const numtext::Reading& reading, const Sink& sink) {
  const auto divide = [&](double fsb) { return DivideBusClocks(fsb, dividers); };
  return Calculate(texts, divide, processor, reading, sink);
}

CpuRows ReadAheadForRows(const DividerSettings& dividers, std::span<const std::string_view> sameTexts,
                         const numtext::Reading& reading) {
  // The thresholds are read with the caller's reading and may warn here, while the reading for the
  // rows gets an empty warning.
  CpuRows read{ReadAhead(dividers, reading), {reading.comma, reading.systemMark, {}}};
  for (const std::string_view text : sameTexts)
    if (numtext::HasTooManySeparators(text) && reading.warning) reading.warning(numtext::kTooManySeparators);
  return read;
}

void ProcessorCloseUp(int type, Processor& processor, bool comma, const Sink& sink) {
  // An index outside the table, such as -1 for no choice, keeps both stored values, and the
  // voltage written below is then the earlier one.
  if (type >= 0 && static_cast<std::size_t>(type) < calc::ProcessorTypeTable.size()) {
    const calc::ProcessorType& row = calc::ProcessorTypeTable[static_cast<std::size_t>(type)];
    processor.HeatFactor = row.heatFactor;
    processor.CoreVoltage = row.coreVoltage;
  }
  sink(Field::EDITvcore, numtext::NumberToText(processor.CoreVoltage, comma));
}

}  // namespace groups
