// SPDX-License-Identifier: GPL-3.0-or-later
#include "groups/conversions.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "calc/conversion.h"
#include "numtext/number_to_text.h"
#include "numtext/text_to_number.h"

namespace groups {

namespace {
// Converts the text of a field that is left into the other field of its pair, with one write to
// the sink. Leave finds the partner, stops at a text that converts nothing, then reads and
// calculates. Whole writes a missing result as calc::kBelowRange, which ConvertsNothing recognises
// later, so the dash is not read as a number.
std::string Whole(std::optional<double> value, bool comma) {
  return value ? numtext::NumberToText(*value, comma) : calc::kBelowRange;
}
}  // namespace

Field Partner(Field field) {
  switch (field) {
    case Field::EDITmhz: return Field::EDITrating;
    case Field::EDITrating: return Field::EDITmhz;
    case Field::EDITcfm: return Field::EDITmmmh;
    case Field::EDITmmmh: return Field::EDITcfm;
    default: throw std::invalid_argument("no conversion pair holds this field");
  }
}

bool ConvertsNothing(std::string_view text) { return text.empty() || text == calc::kBelowRange; }

void Leave(Field field, std::string_view text, const numtext::Reading& reading, const Sink& sink) {
  // Comes before the text is looked at, so a field outside the pairs throws even when its text is
  // empty.
  const Field partner = Partner(field);
  if (ConvertsNothing(text)) return;
  const double value = numtext::TextToNumber(text, reading);
  const bool comma = reading.comma;
  switch (field) {
    case Field::EDITmhz: return sink(partner, Whole(calc::RatingOfClock(value), comma));
    case Field::EDITrating: return sink(partner, Whole(calc::ClockOfRating(value), comma));
    case Field::EDITcfm: return sink(partner, numtext::NumberToText(calc::CubicMetresPerHour(value), comma));
    // Only EDITmmmh gets here, since Partner has thrown for the rest.
    default: return sink(partner, numtext::NumberToText(calc::CubicFeetPerMinute(value), comma));
  }
}

}  // namespace groups
