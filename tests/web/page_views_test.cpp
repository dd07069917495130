// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's views write into an event's script, in order: the steps
// the page plays out, a box holding back what follows it, a fade as one
// step, and the tables the page draws from.
#include <gtest/gtest.h>

#include <string>

#include "behaviour/about.h"
#include "behaviour/main.h"
#include "behaviour/teiler.h"
#include "forms/about_form.h"
#include "forms/main_form.h"
#include "forms/teiler_form.h"
#include "web/page_view.h"
#include "web/script.h"
#include "web/tables.h"

namespace {

// A script joins neighbouring levels of one window only while they move by one in the same
// direction; whatever breaks the run starts the next step. So 3, 4, 3 gives a fade from 3 to 4 and
// then a lone opacity 3, and 0, 2, 3 gives a lone 0 and then a fade from 2 to 3.
TEST(Script, OpacityStepsOneApartBecomeOneFade) {
  struct Row {
    const char* what;
    std::vector<std::pair<const char*, int>> levels;
    std::string expected;
  } rows[] = {
      {"a rising run", {{"teiler", 0}, {"teiler", 1}, {"teiler", 2}},
       R"([{"op":"fade","w":"teiler","from":0,"to":2}])"},
      {"a falling run", {{"main", 255}, {"main", 254}}, R"([{"op":"fade","w":"main","from":255,"to":254}])"},
      {"a lone level", {{"about", 0}}, R"([{"op":"opacity","w":"about","v":0}])"},
      {"a turn starts a new fade", {{"main", 3}, {"main", 4}, {"main", 3}},
       R"([{"op":"fade","w":"main","from":3,"to":4},{"op":"opacity","w":"main","v":3}])"},
      {"a jump starts a new one", {{"main", 0}, {"main", 2}, {"main", 3}},
       R"([{"op":"opacity","w":"main","v":0},{"op":"fade","w":"main","from":2,"to":3}])"},
      {"another window starts a new one", {{"main", 0}, {"about", 1}},
       R"([{"op":"opacity","w":"main","v":0},{"op":"opacity","w":"about","v":1}])"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    web::Script script;
    for (const auto& [window, alpha] : row.levels) script.opacity(window, alpha);
    EXPECT_EQ(script.take(), row.expected);
    // Taking the script also empties it, which the tests below use to drop the steps of their
    // set-up.
    EXPECT_TRUE(script.empty());
  }
}

TEST(Script, TextsAreJsonStrings) {
  const std::pair<std::string, std::string> rows[] = {
      {"plain", R"("plain")"},
      {"m³/h", "\"m\xc2\xb3/h\""},
      {"a \"quote\" and \\", R"("a \"quote\" and \\")"},
      {"line\nbreak\t", R"("line\u000abreak\u0009")"},
  };
  for (const auto& [text, quoted] : rows) EXPECT_EQ(web::Quoted(text), quoted) << text;
}

// The three windows as the page makes them.
struct Windows {
  // The dialogs are attached in the body because main is built before about and teiler; by then
  // every member exists.
  explicit Windows(char mark) : systemMark(mark) { main.attachDialogs(about, teiler); }
  char systemMark;
  // Declared ahead of the views, since members are built in this order and all three views write
  // into this one script. That sharing is what gives steps of different windows a common order.
  web::Script script;
  web::MainPageView mainView{forms::MainForm(), "main", script};
  web::DialogPageView aboutView{forms::AboutForm(), "about", script};
  web::DialogPageView teilerView{forms::TeilerForm(), "teiler", script};
  // The lambda reads the mark through this on each call, so a Windows object has to stay where it
  // was built.
  behaviour::TFRMquirvantor main{mainView, [this] { return systemMark; }, "quirvantor"};
  behaviour::TFRMabout about{aboutView, mainView, "quirvantor"};
  behaviour::TFRMteiler teiler{teilerView, mainView, "quirvantor"};
};

bool Has(const std::string& script, const std::string& step) { return script.find(step) != std::string::npos; }

// In the German row 1000 / 6 is rounded to 166,67 first and then doubled, hence 333,34 and not
// 333,33.
TEST(PageViews, EventsWriteTheirStepsInOrder) {
  struct Row {
    const char* what;
    char mark;
    std::vector<std::pair<const char*, const char*>> typed;
    const char* clicked;
    // Steps that must appear, in this order.
    std::vector<std::string> steps;
  } rows[] = {
      {"the exit sequence", '.', {}, "BTNbeenden",
       {R"({"op":"enabled","w":"main","v":false})", R"({"op":"stopTimer","w":"main"})",
        R"({"op":"caption","w":"main","v":"BYE BYE!"})", R"({"op":"fade","w":"main","from":255,"to":0})",
        R"({"op":"end","w":"main"})"}},
      // (303 - 216) / 2 = 43.5 and (456 - 219) / 2 = 118.5, both ties, to even.
      {"the divider dialog centred over the window", '.', {}, "BTNteiler",
       {R"({"op":"move","w":"teiler","v":[44,118]})", R"({"op":"opacity","w":"teiler","v":0})",
        R"({"op":"modal","w":"teiler"})"}},
      {"a result in German", ',', {{"EDITns", "6"}}, "BTNumrechnen",
       {R"({"op":"text","w":"main","c":"EDITnsmhz","v":"166,67"})",
        R"({"op":"text","w":"main","c":"EDITmhz1","v":"333,34"})"}},
      {"clocks written before the voltage's error box", '.', {{"EDITmulti", "12"}, {"EDITvcore", "v"}},
       "BTNrechnen",
       {R"({"op":"text","w":"main","c":"EDITcpu","v":"1600"})",
        R"({"op":"box","w":"main","kind":"error","caption":"quirvantor","v":"'v' ist kein gültiger Gleitkommawert."})"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Windows w(row.mark);
    // The outer size is the client's 297 x 429 plus the frame's 6 x 27. The divider dialog's 210 x
    // 192 becomes 216 x 219 the same way, the numbers in the centring row.
    w.mainView.placed({0, 0, 303, 456});
    w.main.FormActivate();
    // Drops what the activation wrote, so that the steps looked for can only come from the typing
    // and the click.
    w.script.take();
    for (const auto& [field, text] : row.typed) w.mainView.typed(field, text);
    w.main.Click(row.clicked);
    const std::string script = w.script.take();
    std::size_t at = 0;
    for (const std::string& step : row.steps) {
      // Each search begins behind the previous match: other steps may lie between, but a step
      // written too early is not found.
      const std::size_t found = script.find(step, at);
      // Has to stop the test here, as the next search position is computed from found.
      ASSERT_NE(found, std::string::npos) << step << " after " << at << " in " << script;
      at = found + step.size();
    }
  }
}

TEST(PageViews, ADialogFadesInOnlyOnceThePageHasDrawnIt) {
  Windows w('.');
  w.main.FormActivate();
  w.main.Click("BTNteiler");
  // Drops the steps that opened the dialog, opacity 0 among them.
  w.script.take();
  // Activated before it was drawn: no fade yet.
  w.teiler.FormActivate();
  EXPECT_EQ(w.script.take(), "[]");
  w.teilerView.drawn();
  // The same activation as before; only the page's word that the dialog is drawn lets it fade now.
  w.teiler.FormActivate();
  EXPECT_EQ(w.script.take(), R"([{"op":"fade","w":"teiler","from":0,"to":255}])");
  // Grown by its check box, the outer size follows the client height.
  w.teilerView.ticked("CBOXteiler", true);
  // The view is told the box's new state first, then the click's handler runs, as two separate
  // calls.
  w.teiler.Click("CBOXteiler");
  const std::string grown = w.script.take();
  EXPECT_TRUE(Has(grown, R"({"op":"height","w":"teiler","v":317})")) << grown;
  EXPECT_TRUE(Has(grown, R"({"op":"top","w":"teiler","c":"BTNteiler","v":288})")) << grown;
  // No new placement was reported: the view works out 317 + 27 = 344 itself.
  EXPECT_EQ(w.teilerView.outerSize().height, 317 + 27);
}

TEST(Tables, EachWindowsControlsInTabOrderWithTheirPlaces) {
  const std::string tables = web::TablesJson();
  const std::string rows[] = {
      R"("main":{"name":"FRMquirvantor","client":[297,429])",
      R"("teiler":{"name":"FRMteiler","client":[210,192])",
      R"({"name":"EDITns","kind":"edit","parent":"GBOXram","place":[8,16,25,21],"tab":0,"limit":3)",
      R"({"name":"COBcputyp","kind":"list","parent":"GBOXcpu","place":[88,64,137,21],"tab":2)",
      R"("frame":[6,27])",
  };
  // The rows are matched as exact text, so the order of the keys and the missing spaces count too.
  for (const std::string& row : rows) EXPECT_TRUE(Has(tables, row)) << row;
  // Within the CPU group Tab goes by the tab column, not by the rows' order.
  EXPECT_LT(tables.find(R"("name":"COBcputyp")"), tables.find(R"("name":"BTNteiler")"));
  // Positions in the text stand for the order of the controls: the list, then the divider button,
  // then the calculate button.
  EXPECT_LT(tables.find(R"("name":"BTNteiler")"), tables.find(R"("name":"BTNrechnen")"));
}

}  // namespace
