// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

#include "groups/sink.h"
#include "numtext/reading.h"

namespace groups {

// The two fields of a conversion pair: EDITmhz with EDITrating, EDITcfm with
// EDITmmmh.
Field Partner(Field field);

// A text whose field converts nothing when left: empty, or the dash shown
// for a clock or rating below the range.
bool ConvertsNothing(std::string_view text);

// Leaving a field of a conversion pair: its text converted into the partner,
// or nothing where ConvertsNothing.
void Leave(Field field, std::string_view text, const numtext::Reading& reading, const Sink& sink);

}  // namespace groups
