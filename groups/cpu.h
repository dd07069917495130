// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <span>
#include <string_view>

#include "calc/cpu.h"
#include "groups/dividers.h"
#include "groups/sink.h"
#include "numtext/reading.h"

namespace groups {

// What the processor list leaves for the power step: the picked type's heat
// factor and the core voltage last loaded or read. Its owner keeps it
// between calls; both are 0 before anything was picked or read.
struct Processor {
  double CoreVoltage = 0;
  double HeatFactor = 0;
};

// The texts the CPU group's "=" reads: the multiplier, the Rating group's
// clock (read only when the multiplier is empty), the FSB and the voltage.
struct CpuTexts {
  std::string_view multi;
  std::string_view mhz;
  std::string_view fsb;
  std::string_view vcore;
};

// The bus clocks as the rules set them, and whether a shown one lies above
// its bus's nominal clock.
struct CpuReport {
  calc::BusClocks clocks;
  bool pciAboveNominal = false;
  bool agpAboveNominal = false;
};

// The CPU group's "=", in the window's order: a multiplier worked out from
// the clock into EDITmulti when that is empty (and read back as written),
// the bus clocks by the divider rules, EDITcpu, EDITagp and EDITpci, then the
// power step: nothing for an empty voltage, else the voltage read into
// processor.CoreVoltage and the dissipation into EDITabwaerme.
CpuReport Cpu(const CpuTexts& texts, const DividerSettings& dividers, Processor& processor,
              const numtext::Reading& reading, const Sink& sink);
// The same with the thresholds read ahead, for many rows of one setting.
CpuReport Cpu(const CpuTexts& texts, const ReadSettings& dividers, Processor& processor,
              const numtext::Reading& reading, const Sink& sink);

// What the rows of a sweep of the CPU group read alike, read once: the
// divider thresholds read ahead, and the texts every row reads unchanged
// (the multiplier or the FSB that is not swept, the clock for an empty
// multiplier, the voltage), each of which warns here once if it has two
// marks. The rows then read with `rows`, which warns no more.
struct CpuRows {
  ReadSettings dividers;
  numtext::Reading rows;
};
CpuRows ReadAheadForRows(const DividerSettings& dividers, std::span<const std::string_view> sameTexts,
                         const numtext::Reading& reading);

// The processor list's close-up: a picked type (an index of
// calc::ProcessorTypeTable, or none) loads its heat factor and core voltage;
// the core voltage goes into EDITvcore in every case.
void ProcessorCloseUp(int type, Processor& processor, bool comma, const Sink& sink);

}  // namespace groups
