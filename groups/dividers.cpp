// SPDX-License-Identifier: GPL-3.0-or-later
#include "groups/dividers.h"

#include "numtext/error.h"
#include "numtext/number_to_text.h"
#include "numtext/text_to_number.h"

namespace groups {

namespace {

// Turns the divider dialog's texts and switches into the rules that calc works with. One path
// reads a threshold each time a rule asks for it; the other has ReadAhead read them once and keeps
// a value or an exception for each. The rules refer to the table and the reading instead of
// copying them, so both must outlive the rules.
calc::DividerRules RulesOf(const DividerTable& table, const numtext::Reading& reading) {
  return {[&](std::size_t i) { return numtext::TextToNumber(table.thresholds[i], reading); }, table.switches};
}

calc::DividerRules RulesOf(const ReadTable& table) {
  return {[&](std::size_t i) {
            const auto& threshold = table.thresholds[i];
            if (const double* value = std::get_if<double>(&threshold)) return *value;
            // The stored error surfaces only when a rule asks for this threshold, just as a direct
            // reading would fail.
            std::rethrow_exception(std::get<std::exception_ptr>(threshold));
          },
          table.switches};
}

ReadTable ReadThresholds(const DividerTable& table, const numtext::Reading& reading) {
  ReadTable read{{}, table.switches};
  for (std::size_t i = 0; i < read.thresholds.size(); ++i) {
    try {
      read.thresholds[i] = numtext::TextToNumber(table.thresholds[i], reading);
    } catch (const numtext::Error&) {
      // Must be taken inside the handler, where the exception is still current. Errors of other
      // types are not kept and end the reading at once.
      read.thresholds[i] = std::current_exception();
    }
  }
  return read;
}

}  // namespace

std::array<std::string, 3> DefaultThresholds(bool comma) {
  std::array<std::string, 3> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = numtext::WithMark(kDefaultThresholds[i], comma);
  return texts;
}

calc::Selection SelectBand(double fsb, const DividerTable& table, const numtext::Reading& reading) {
  return calc::SelectBand(fsb, RulesOf(table, reading));
}

calc::BusClocks DivideBusClocks(double fsb, const DividerSettings& settings, const numtext::Reading& reading) {
  const calc::DividerRules agp = RulesOf(settings.agp, reading);
  // Building the AGP rules reads no threshold, so bad AGP texts do no harm while the dividers are
  // not separate; the null pointer then stands for no AGP rules.
  return calc::DivideBusClocks(fsb, RulesOf(settings.pci, reading), settings.separateAgp ? &agp : nullptr);
}

ReadSettings ReadAhead(const DividerSettings& settings, const numtext::Reading& reading) {
  // Without separate dividers, agp keeps zeros and open switches, which DivideBusClocks does not
  // pass on.
  ReadSettings read{ReadThresholds(settings.pci, reading), settings.separateAgp, {}};
  if (settings.separateAgp) read.agp = ReadThresholds(settings.agp, reading);
  return read;
}

calc::BusClocks DivideBusClocks(double fsb, const ReadSettings& settings) {
  const calc::DividerRules agp = RulesOf(settings.agp);
  return calc::DivideBusClocks(fsb, RulesOf(settings.pci), settings.separateAgp ? &agp : nullptr);
}

}  // namespace groups
