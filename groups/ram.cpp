// SPDX-License-Identifier: GPL-3.0-or-later
#include "groups/ram.h"

#include "calc/ram.h"
#include "numtext/number_to_text.h"
#include "numtext/text_to_number.h"

namespace groups {

// Reads the access time, writes the memory clock, then writes the effective clock unless it is 0.
// A type outside 0 to 2 is turned into None before the cast, so a list without a choice is valid
// input.
void Ram(std::string_view ns, int memoryType, const numtext::Reading& reading, const Sink& sink) {
  const double clock = calc::MemoryClock(numtext::TextToNumber(ns, reading));
  sink(Field::EDITnsmhz, numtext::NumberToText(clock, reading.comma));
  const bool known = memoryType >= 0 && memoryType <= static_cast<int>(calc::MemoryType::Qdr);
  const double effective =
      calc::EffectiveClock(clock, known ? static_cast<calc::MemoryType>(memoryType) : calc::MemoryType::None);
  if (effective != 0) sink(Field::EDITmhz1, numtext::NumberToText(effective, reading.comma));
}

}  // namespace groups
