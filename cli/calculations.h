// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's handler steps on the command line's texts: each result
// is the text the window's field would show. Errors are numtext's
// exceptions, thrown before anything is returned.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calc/cpu.h"
#include "forms/form.h"
#include "groups/cpu.h"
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

// memoryType: 0 SDR, 1 DDR, 2 QDR.
Fields Ram(std::string_view ns, int memoryType, const numtext::Reading& reading, forms::Language tr);
// A field the window would leave alone ("" or "-") is a bad number here:
// a command line has no field to leave.
Fields Rating(std::string_view mhz, const numtext::Reading& reading, forms::Language tr);
Fields Clock(std::string_view rating, const numtext::Reading& reading, forms::Language tr);
Fields CubicMetres(std::string_view cfm, const numtext::Reading& reading, forms::Language tr);
Fields CubicFeet(std::string_view m3h, const numtext::Reading& reading, forms::Language tr);

// The CPU group's fields as the window holds them after the processor list
// has closed on the type: the voltage the list wrote or the one typed over
// it (empty: no dissipation), and the list's heat factor.
struct CpuInput {
  std::string multi;
  std::string clock;
  std::string fsb;
  std::string vcore;
  groups::Processor processor;
  groups::DividerSettings dividers;
};
// The multiplier as given or worked out, the three clocks with the rules and
// dividers that applied, and the dissipation when there is a voltage.
Fields Cpu(const CpuInput& input, const numtext::Reading& reading, forms::Language tr);

// One row of a sweep: FSB and multiplier as typed or worked out, the three
// clocks with the dividers, the dissipation, and which shown bus clock lies
// above its nominal clock. Only texts: a long sweep makes millions of rows,
// and the names are the same in every one. The dividers' thresholds are
// read ahead, once for all rows.
std::vector<std::string> SweepNames(forms::Language tr);
std::vector<std::string> SweepKeys();
using SweepTexts = std::array<std::string, 9>;
SweepTexts SweepRow(const CpuInput& input, const numtext::Reading& reading, const groups::ReadSettings& dividers);

}  // namespace cli
