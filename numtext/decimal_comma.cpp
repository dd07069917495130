/*
 * Keeps the system's decimal mark, "." until one is set, and probes it by formatting 1.5; the
 * probe returns its answer without touching DecimalComma.
 */
#include "numtext/decimal_comma.h"

#include "numtext/number_to_text.h"

namespace numtext {

bool DecimalComma = false;

namespace {
char systemMark = '.';
}

void SetSystemDecimalMark(std::string_view mark) { systemMark = mark == "," ? ',' : '.'; }

char SystemDecimalMark() { return systemMark; }

bool ProbeDecimalComma() {
  const std::string probe = NumberToText(1.5, SystemDecimalMark() == ',');
  return probe.size() > 1 && probe[1] == ',';
}

}  // namespace numtext
