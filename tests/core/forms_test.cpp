// SPDX-License-Identifier: GPL-3.0-or-later
// The window tables hold together: every parent, text and name they refer
// to exists, tab positions count up within each parent, and grouped controls
// lie inside their group.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "forms/about_form.h"
#include "forms/box_caption.h"
#include "forms/main_form.h"
#include "forms/teiler_form.h"

namespace {

// Checks the control tables of three windows for consistency, and the small text helpers that go
// with them. AllForms pairs each form with the text tables that refer to it, and the first two
// tests loop over these pairs, so a new window is covered by both once it is added there. A row
// holds a reference and spans, not copies, so the tables behind it must outlive it. The remaining
// tests call the helpers directly.
struct FormRow {
  const forms::Form& form;
  std::vector<std::span<const forms::Text>> texts;
};

std::vector<FormRow> AllForms() {
  return {{forms::MainForm(), {forms::MainTexts(), forms::MainAccessibleNames()}},
          {forms::TeilerForm(), {forms::TeilerTexts(), forms::TeilerAccessibleNames()}},
          {forms::AboutForm(), {forms::AboutTexts()}}};
}

TEST(Forms, ParentsNamesAndTabPositionsHoldTogether) {
  for (const FormRow& row : AllForms()) {
    SCOPED_TRACE(std::string(row.form.name));
    std::set<std::string_view> names;
    // Grouped by parent because the numbering starts again in each. The empty key stands for the
    // window itself.
    std::map<std::string_view, std::set<int>> tabs;
    for (const forms::Control& control : row.form.controls) {
      EXPECT_TRUE(names.insert(control.name).second) << control.name << " twice";
      if (control.tab != forms::kNoTab) {
        EXPECT_TRUE(tabs[control.parent].insert(control.tab).second) << control.name;
      }
      if (control.parent.empty()) continue;
      const forms::Control* group = forms::Find(row.form, control.parent);
      // ASSERT, since the next lines dereference group. It ends the whole test, so the controls
      // and forms that follow go unchecked.
      ASSERT_NE(group, nullptr) << control.name << " in " << control.parent;
      EXPECT_EQ(group->kind, forms::Kind::Group) << control.name;
      // A control's place is relative to its group, so its right edge is held against the group's
      // width without adding the group's left.
      EXPECT_LE(control.place.left + control.place.width, group->place.width) << control.name;
      EXPECT_LE(control.place.top + control.place.height, group->place.height) << control.name;
    }
    for (const auto& [parent, positions] : tabs) {
      int expected = 0;
      // A set iterates in ascending order, so the positions must run 0, 1, 2 without a gap: 0, 1,
      // 3 fails at 3, where 2 is due.
      for (int tab : positions) EXPECT_EQ(tab, expected++) << "tab positions of '" << parent << "'";
    }
    for (std::span<const forms::Text> table : row.texts)
      for (const forms::Text& text : table)
        EXPECT_TRUE(text.control == row.form.name || forms::Find(row.form, text.control)) << text.control;
  }
}

TEST(Forms, WindowsLieWithinTheirClientArea) {
  for (const FormRow& row : AllForms())
    for (const forms::Control& control : row.form.controls)
      if (control.parent.empty()) {
        EXPECT_LE(control.place.left + control.place.width, row.form.client.width) << control.name;
        // The divider dialog's AGP group shows below the collapsed height.
        const int height = row.form.name == "FRMteiler" ? forms::kExpanded.clientHeight : row.form.client.height;
        EXPECT_LE(control.place.top + control.place.height, height) << control.name;
      }
}

// One blink puts spaces before the plain title of the language, the next finds a caption that is
// not the plain title and sets the plain one. Any other caption is replaced in the same way.
TEST(Forms, BlinkPushesThePlainTitleAndRestoresAnythingElse) {
  const forms::Language english{false};
  const forms::Language german{true};
  EXPECT_EQ(forms::BlinkedCaption("Vorelix", english), std::string(82, ' ') + "Vorelix");
  EXPECT_EQ(forms::BlinkedCaption(std::string(82, ' ') + "Vorelix", english), "Vorelix");
  EXPECT_EQ(forms::BlinkedCaption("Quirvantor", german), std::string(75, ' ') + "Quirvantor");
  EXPECT_EQ(forms::BlinkedCaption("Vorelix", german), "Quirvantor");  // before the German title was set
  EXPECT_EQ(forms::BlinkedCaption("BYE BYE!", english), "Vorelix");
}

// Either slash ends a folder, on every platform the test runs on, and the cut comes at the first
// dot after the last slash.
TEST(Forms, BoxesAreCaptionedByTheExecutablesNameUpToItsFirstDot) {
  const std::pair<const char*, const char*> cases[] = {
      {"/usr/bin/quirvantor", "quirvantor"},
      {"C:\\Program Files\\Quirvantor\\quirvantor.exe", "quirvantor"},
      {"Z:/work/build/win32_tests.exe", "win32_tests"},
      {"/opt/my.tools/quirvantor.1.5.exe", "quirvantor"},  // a dot in a folder counts not
      {"quirvantor", "quirvantor"},
  };
  for (const auto& [path, caption] : cases) EXPECT_EQ(forms::BoxCaption(path), caption) << path;
}

// The whole text has to match apart from case: a part of an item or a trailing space finds
// nothing.
TEST(Forms, ListsSelectTheItemOfATypedTextIgnoringCase) {
  const std::span<const std::string_view> types = forms::Find(forms::MainForm(), "COBcputyp")->items;
  const std::span<const std::string_view> memory = forms::Find(forms::MainForm(), "COBram")->items;
  EXPECT_EQ(forms::ItemIndex(types, "Athlon XP"), 0);
  EXPECT_EQ(forms::ItemIndex(types, "duron (MORGAN)"), 5);
  EXPECT_EQ(forms::ItemIndex(types, "Duron"), forms::kNoItem);
  EXPECT_EQ(forms::ItemIndex(types, "Athlon XP "), forms::kNoItem);
  EXPECT_EQ(forms::ItemIndex(memory, "qdr"), 2);
  EXPECT_EQ(forms::ItemIndex(memory, ""), forms::kNoItem);
  EXPECT_EQ(forms::FsbItems(true), (std::array<std::string, 4>{"100,00", "133,33", "166,67", "200,00"}));
  EXPECT_EQ(forms::FsbItems(false)[forms::kFsbShown], "133.33");
}

}  // namespace
