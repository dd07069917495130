// SPDX-License-Identifier: GPL-3.0-or-later
#include "groups/sink.h"

#include <array>

namespace groups {

// Finds a control's name by the enumerator's position, so kNames must keep the order of Field;
// at() throws for a value beyond it.
std::string_view NameOf(Field field) {
  static constexpr std::array<std::string_view, kFieldCount> kNames = {
      "EDITnsmhz", "EDITmhz1", "EDITcfm", "EDITmmmh", "EDITmhz", "EDITrating",
      "EDITmulti", "EDITvcore", "EDITcpu", "EDITagp", "EDITpci", "EDITabwaerme"};
  return kNames.at(static_cast<std::size_t>(field));
}

}  // namespace groups
