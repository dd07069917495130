// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's windows as data: every control with its place, tab position,
// typing limit, font and design text, and the texts of both languages. Each
// front-end builds its windows from these tables and nothing else.
#include <span>
#include <string_view>

namespace forms {

enum class Kind { Group, Label, Edit, Display, List, Button, CheckBox };
enum class Font { Normal, Large, LargeBold, Bold };

inline constexpr int kNoTab = -1;
inline constexpr int kNoLimit = 0;
inline constexpr int kNoItem = -1;

// Client pixels of the parent; labels size themselves to their text and have
// no width or height.
struct Place {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// A display field shows results only: black, bold, disabled, skipped by Tab.
struct Control {
  std::string_view name;
  Kind kind;
  std::string_view parent;  // a group box's name, or empty for the window itself
  Place place;
  int tab = kNoTab;  // position among the parent's controls
  int typingLimit = kNoLimit;
  Font font = Font::Normal;
  std::string_view text = {};  // the design text; the language tables may replace it
  std::span<const std::string_view> items = {};
  int selected = kNoItem;
  bool checked = false;
  bool hidden = false;  // hidden and disabled until the program shows it
};

struct Size {
  int width;
  int height;
};

struct Form {
  std::string_view name;
  Size client;
  Place design;  // where it stands before anything moves it
  std::string_view caption;
  std::span<const Control> controls;
};

// A text in both languages, for a control or for the form itself (by its name).
struct Text {
  std::string_view control;
  std::string_view english;
  std::string_view german;
};

// The language in force: German where the system writes a decimal comma.
struct Language {
  bool german = false;

  std::string_view operator()(std::string_view english, std::string_view germanText) const {
    return german ? germanText : english;
  }
  std::string_view operator()(const Text& text) const { return (*this)(text.english, text.german); }
};

// The form's control of that name, or none.
const Control* Find(const Form& form, std::string_view name);

// The item a list selects for its text: the first equal to it, ignoring the
// case of ASCII letters; kNoItem when none is.
int ItemIndex(std::span<const std::string_view> items, std::string_view text);

}  // namespace forms
