#pragma once
#include <string_view>

namespace numtext {

// True when the system's decimal mark is ","; also selects the German texts.
// Set only by the start-up step.
extern bool DecimalComma;

// The system's decimal mark as the window layer last read it from the locale
// (UTF-8). The conversions write and expect this mark; a mark other than "."
// or "," acts as "." so that typed numbers and the program's defaults still work.
void SetSystemDecimalMark(std::string_view mark);
char SystemDecimalMark();

// True when 1.5, formatted with the system's mark, has "," as its second character.
bool ProbeDecimalComma();

}  // namespace numtext
