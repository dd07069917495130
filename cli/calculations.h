// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows' calculations on texts, as their handlers run them: the same
// reads in the same order, the same texts written. Errors are numtext's
// exceptions, thrown before anything is returned.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/cpu.h"
#include "calc/ram.h"
#include "numtext/reading.h"

namespace cli {

// One result, as the window shows it: key is a fixed identifier for
// machine-readable output, the same in every language; name the header
// people read.
struct Field {
  std::string key;
  std::string name;
  std::string text;
};
using Fields = std::vector<Field>;

// Headers and names follow the language of the windows.
struct Language {
  bool german = false;
  std::string operator()(const char* english, const char* germanText) const {
    return german ? germanText : english;
  }
};

Fields Ram(const std::string& ns, calc::MemoryType type, const numtext::Reading& reading, Language tr);
Fields Rating(const std::string& mhz, const numtext::Reading& reading, Language tr);
Fields ClockOfRating(const std::string& rating, const numtext::Reading& reading, Language tr);
Fields CubicMetres(const std::string& cfm, const numtext::Reading& reading, Language tr);
Fields CubicFeet(const std::string& m3h, const numtext::Reading& reading, Language tr);

// The CPU group: the multiplier from the clock when none is given, the three
// clocks with the rules and dividers that applied, and the dissipation when
// a processor type or a core voltage is given.
struct CpuInput {
  std::string multi;
  std::string clock;
  std::string fsb;
  std::optional<std::size_t> type;
  std::optional<std::string> vcore;
  calc::DividerSettings dividers;
};
struct CpuResult {
  std::string multi;
  std::string cpu;
  std::string agp;
  std::string pci;
  calc::BusClocks clocks;
  bool agpAboveNominal;
  bool pciAboveNominal;
  std::optional<std::string> dissipation;
};
// How the bus clocks come from the FSB: from the settings' texts, or from
// thresholds read ahead.
using BusDivision = std::function<calc::BusClocks(double fsb)>;
CpuResult CalculateCpu(const CpuInput& input, const numtext::Reading& reading, const BusDivision& divide);
Fields Cpu(const CpuInput& input, const numtext::Reading& reading, Language tr);

// One row of a sweep: FSB and multiplier as typed or worked out, the three
// clocks with the dividers, the dissipation, and which shown bus clock lies
// above its nominal 33.33 or 66.67 MHz. Only texts: a long sweep makes
// millions of rows, and the names are the same in every one. The dividers'
// thresholds are read ahead, once for all rows.
std::vector<std::string> SweepNames(Language tr);
std::vector<std::string> SweepKeys();
using SweepTexts = std::array<std::string, 9>;
SweepTexts SweepRow(const CpuInput& input, const numtext::Reading& reading, const calc::ReadSettings& dividers);

}  // namespace cli
