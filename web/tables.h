// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace web {

// The three windows' tables as JSON, for the page's script to draw them
// from: each window's name, client size and caption, and each control's
// kind, parent, place, tab position, typing limit, font, design text,
// items, selection, tick and whether it starts hidden; the controls in the
// order Tab visits them within their window.
std::string TablesJson();

}  // namespace web
