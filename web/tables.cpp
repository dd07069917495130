// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/tables.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "forms/about_form.h"
#include "forms/main_form.h"
#include "forms/teiler_form.h"
#include "web/script.h"

namespace web {

namespace {

// Turns the form tables into one JSON object for the page. TablesJson joins a member for each
// window; Window first has InTabOrder flatten the tree of groups into a list and then writes each
// row through Control. Texts pass through Quoted, while numbers and the fixed keys are written
// directly, so the punctuation between the pieces has to match by hand.
std::string_view KindName(forms::Kind kind) {
  switch (kind) {
    case forms::Kind::Group: return "group";
    case forms::Kind::Label: return "label";
    case forms::Kind::Edit: return "edit";
    case forms::Kind::Display: return "display";
    case forms::Kind::List: return "list";
    case forms::Kind::Button: return "button";
    case forms::Kind::CheckBox: return "check";
  }
  // Reached only by a value outside the enumerators; a new kind needs its own case, or the page
  // would be told it is a label.
  return "label";
}

std::string_view FontName(forms::Font font) {
  switch (font) {
    case forms::Font::Normal: return "normal";
    case forms::Font::Large: return "large";
    case forms::Font::LargeBold: return "large bold";
    case forms::Font::Bold: return "bold";
  }
  return "normal";
}

std::string Control(const forms::Control& row) {
  std::string out = "{\"name\":" + Quoted(row.name) + ",\"kind\":" + Quoted(KindName(row.kind)) +
                    ",\"parent\":" + Quoted(row.parent) + ",\"place\":[" + std::to_string(row.place.left) + "," +
                    std::to_string(row.place.top) + "," + std::to_string(row.place.width) + "," +
                    std::to_string(row.place.height) + "],\"tab\":" + std::to_string(row.tab) +
                    ",\"limit\":" + std::to_string(row.typingLimit) + ",\"font\":" + Quoted(FontName(row.font)) +
                    ",\"text\":" + Quoted(row.text) + ",\"items\":[";
  for (std::size_t i = 0; i < row.items.size(); ++i) {
    if (i) out += ',';
    out += Quoted(row.items[i]);
  }
  // The selection goes out as an index into the items above, and kNoItem as its plain number.
  out += "],\"selected\":" + std::to_string(row.selected) + ",\"checked\":" + (row.checked ? "true" : "false") +
         ",\"hidden\":" + (row.hidden ? "true" : "false") + "}";
  return out;
}

// Tab visits a parent's controls by their tab positions and a group's own
// controls right after the group, as the desktop windows are built; the
// labels, which take no focus, come last.
void InTabOrder(const forms::Form& form, std::string_view parent, std::vector<const forms::Control*>& out) {
  std::vector<const forms::Control*> rows;
  for (const forms::Control& row : form.controls)
    if (row.parent == parent) rows.push_back(&row);
  // Controls without a tab position get the largest key, so they sort last whatever number kNoTab
  // is.
  const auto key = [](const forms::Control* row) {
    return row->tab == forms::kNoTab ? std::numeric_limits<int>::max() : row->tab;
  };
  // Stable, so that controls with equal keys, such as several labels, keep their order in the
  // form's table.
  std::stable_sort(rows.begin(), rows.end(), [&](auto* a, auto* b) { return key(a) < key(b); });
  for (const forms::Control* row : rows) {
    out.push_back(row);
    // With a group at tab 0 holding A and B, and an edit field at tab 1, the result is group, A,
    // B, edit. The recursion ends because a group's parent is never a group inside it, a rule the
    // tables must keep.
    if (row->kind == forms::Kind::Group) InTabOrder(form, row->name, out);
  }
}

// Returns a member, the quoted id with its object, and not a complete JSON value; the caller
// supplies the outer braces and commas.
std::string Window(std::string_view id, const forms::Form& form) {
  std::vector<const forms::Control*> rows;
  // The empty parent stands for the window itself. A control whose parent is neither empty nor a
  // group reached from there would be missing from the output.
  InTabOrder(form, {}, rows);
  std::string out = Quoted(id) + ":{\"name\":" + Quoted(form.name) + ",\"client\":[" +
                    std::to_string(form.client.width) + "," + std::to_string(form.client.height) +
                    "],\"caption\":" + Quoted(form.caption) + ",\"controls\":[";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i) out += ',';
    out += Control(*rows[i]);
  }
  return out + "]}";
}

}  // namespace

std::string TablesJson() {
  // What the page shows once the program has ended and the browser kept the
  // tab open: one line, and a way to start again.
  constexpr forms::Text kEnded{"ended", "Quirvantor has ended.", "Quirvantor wurde beendet."};
  constexpr forms::Text kAgain{"again", "Start again", "Neu starten"};
  std::string ended;
  for (const forms::Text& text : {kEnded, kAgain})
    ended += "," + Quoted(text.control) + ":[" + Quoted(text.english) + "," + Quoted(text.german) + "]";
  // The frame numbers equal kFrameWidth and kFrameHeight of DialogPageView, which outerSize() adds
  // to the client size; change them together, or dialogs are placed for a size the page does not
  // draw.
  return "{" + Window("main", forms::MainForm()) + "," + Window("teiler", forms::TeilerForm()) + "," +
         Window("about", forms::AboutForm()) + ",\"frame\":[6,27]" + ended + "}";
}

}  // namespace web
