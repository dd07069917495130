// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the handlers write: each text goes to its field the moment it is
// ready, so that a warning shown while reading comes between two writes and
// an error leaves written what was written before it.
#include <functional>
#include <string>
#include <string_view>

namespace groups {

// The main window's fields that a handler writes, by the controls' names.
enum class Field {
  EDITnsmhz,
  EDITmhz1,
  EDITcfm,
  EDITmmmh,
  EDITmhz,
  EDITrating,
  EDITmulti,
  EDITvcore,
  EDITcpu,
  EDITagp,
  EDITpci,
  EDITabwaerme,
};
inline constexpr std::size_t kFieldCount = 12;

// The name of the field's control.
std::string_view NameOf(Field field);

using Sink = std::function<void(Field field, std::string text)>;

}  // namespace groups
