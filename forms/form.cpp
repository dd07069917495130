// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/form.h"

#include <algorithm>

namespace forms {

// Searches the form tables in order and stops at the first match: controls by exact name, list
// items by text whatever the case of ASCII letters. Find returns a pointer into the form's own
// table, valid only as long as that table.
const Control* Find(const Form& form, std::string_view name) {
  const auto found = std::find_if(form.controls.begin(), form.controls.end(),
                                  [&](const Control& control) { return control.name == name; });
  return found == form.controls.end() ? nullptr : &*found;
}

namespace {
// Bytes outside A to Z stay as they are, so UTF-8 umlauts must match exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

int ItemIndex(std::span<const std::string_view> items, std::string_view text) {
  const auto same = [&](std::string_view item) {
    // Both ends are given, so texts of different length are unequal: "SD" does not select "SDR".
    return std::equal(item.begin(), item.end(), text.begin(), text.end(),
                      [](char a, char b) { return Lower(a) == Lower(b); });
  };
  const auto found = std::find_if(items.begin(), items.end(), same);
  return found == items.end() ? kNoItem : static_cast<int>(found - items.begin());
}

}  // namespace forms
