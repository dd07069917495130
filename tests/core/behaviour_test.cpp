// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' state and events, on recording views: what each event
// writes, shows and asks of its window, in order.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "behaviour/about.h"
#include "behaviour/main.h"
#include "behaviour/teiler.h"
#include "forms/teiler_form.h"
#include "recording_view.h"

namespace behaviourtest {
namespace {

// Runs the handlers of the main window and its two dialogs against views that draw nothing and
// only record what they are told. A Windows object wires the three together, with all three views
// writing to one shared log, so the order of calls across windows can be checked too. A test puts
// texts and ticks straight into a view's maps, fires an event, then compares what take() returns
// with the expected lines. take() empties the log, so each comparison covers only what happened
// since the one before. Tests mostly call started() first, because the first activation chooses
// the language and writes the opening texts.
constexpr char kCaption[] = "quirvantor";

// The three windows as the program makes them, not yet started.
struct Windows {
  // The body runs once every member is built, so the dialogs handed to attachDialogs already
  // exist. Their order of construction is that of the declarations below, not of this constructor.
  explicit Windows(char systemMark = '.') : mark(systemMark) {
    main.attachDialogs(about, teiler);
    // Gives the recording view the ticks of the form's design, since no real form loads them here.
    // Without this the divider dialog would not start from its designed settings.
    for (const forms::Control& control : forms::TeilerForm().controls)
      teilerView.ticks[std::string(control.name)] = control.checked;
  }
  // The log since the last call, fades collapsed.
  Log take() {
    Log taken = Collapsed(log);
    log.clear();
    return taken;
  }
  // Plays the first activation and returns what it logged. Tests that ignore the result still need
  // the call, as it also clears the start-up writes out of the log.
  Log started() {
    main.FormActivate();
    return take();
  }

  // Must stay ahead of the views, which take it at construction, just as the views must stay ahead
  // of the windows that take them. Members are built in the order they are declared.
  Log log;
  char mark;
  // When set, the next lookup of the mark throws, which lets a test break the lookup in a window
  // that is already running.
  bool markUnreadable = false;
  RecordingMain mainView{"main", log};
  RecordingDialog aboutView{"about", log};
  RecordingDialog teilerView{"teiler", log};
  behaviour::TFRMquirvantor main{mainView,
                                 [this] {
                                   // The lambda reads the members through this at each call, so a
                                   // test can change the mark after construction. It also ties the
                                   // object to its place: a copied or moved Windows would leave
                                   // the lambda and the references pointing at the old one.
                                   if (markUnreadable) throw std::runtime_error("Gebietsschema nicht lesbar");
                                   return mark;
                                 },
                                 kCaption};
  behaviour::TFRMabout about{aboutView, mainView, kCaption};
  behaviour::TFRMteiler teiler{teilerView, mainView, kCaption};
};

// Matches a whole log line, not a part of one. It serves checks where the other writes of the same
// event don't matter.
bool Contains(const Log& log, const std::string& line) { return std::find(log.begin(), log.end(), line) != log.end(); }

TEST(StartUp, PicksTheLanguageOfAllWindowsByTheSystemMark) {
  struct Row {
    char mark;
    const char* title;
    const char* fsbShown;
    std::vector<std::string> fsbItems;
    const char* multiLabel;
    const char* power;
    const char* teilerCaption;
    const char* threshold;
    const char* pciGroup;
    const char* author;
    const char* nsName;
  } rows[] = {
      {'.', "Vorelix", "133.33", {"100.00", "133.33", "166.67", "200.00"}, "Multiplier", "Power", "Divider",
       "166.67", "AGP / PCI", "Author:", "RAM: Access time (ns)"},
      {',', "Quirvantor", "133,33", {"100,00", "133,33", "166,67", "200,00"}, "Multiplikator", "", "Teiler",
       "166,67", "Teiler für AGP u. PCI", "Autor:", "RAM: Zugriffszeit (ns)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.mark);
    Windows w(row.mark);
    const Log log = w.started();
    EXPECT_EQ(w.main.decimalComma(), row.mark == ',');
    // front() and back() pin both ends of the start-up: the caption is the first write and the
    // clock's text the last.
    EXPECT_EQ(log.front(), std::string("main setCaption ") + row.title);
    EXPECT_EQ(w.main.caption(), row.title);
    EXPECT_EQ(w.mainView.texts["LBLmulti"], row.multiLabel);
    EXPECT_EQ(w.mainView.texts["LBLpower"], row.power);
    EXPECT_EQ(w.mainView.accessibleNames["EDITns"], row.nsName);
    EXPECT_EQ(w.mainView.items["COBfsb"], row.fsbItems);
    EXPECT_EQ(w.mainView.texts["COBfsb"], row.fsbShown);
    // The list is filled before its text is set, which it would otherwise empty.
    EXPECT_EQ(log.back(), std::string("main setText COBfsb=") + row.fsbShown);
    EXPECT_EQ(w.teilerView.caption, row.teilerCaption);
    EXPECT_EQ(w.teilerView.texts["EDITpci3"], row.threshold);
    EXPECT_EQ(w.teilerView.texts["EDITagp3"], row.threshold);
    EXPECT_EQ(w.teilerView.texts["GBOXpci"], row.pciGroup);
    EXPECT_EQ(w.aboutView.texts["LBLautor"], row.author);
    // Only the first activation is the start-up step.
    w.mainView.texts["COBfsb"] = "150";
    // A second activation must log nothing. If it ran the start-up again, it would replace the 150
    // just entered.
    EXPECT_EQ(w.started(), Log{});
  }
}

// Two things come from the system mark at start: the language, which then stays, and the mark used
// for reading numbers, which SettingsChanged looks up again. After the change they disagree, and
// that is the case tested at the end.
TEST(StartUp, TheMarkInForceFollowsTheSystemButNotTheLanguage) {
  Windows w(',');
  w.started();
  w.mark = '.';
  EXPECT_EQ(w.main.systemMark(), ',');  // read at start, not at every use
  w.main.SettingsChanged();
  EXPECT_EQ(w.main.systemMark(), '.');
  EXPECT_TRUE(w.main.decimalComma());
  // Under the German texts a typed mark stands for ",", which the system
  // no longer reads.
  w.take();
  w.mainView.texts["EDITns"] = "7.5";
  w.main.Click("BTNumrechnen");
  // The field holds 7.5, but the message says 7,5: the error text shows the marks rewritten to the
  // one that goes with the language.
  EXPECT_EQ(w.take(), Log{"main error [quirvantor] '7,5' ist kein gültiger Gleitkommawert."});
}

// The first tick pushes the caption right and the second puts it back. The number of blanks
// belongs to the language and does not follow from the caption's length: 82 + 7 letters make 89
// characters, 75 + 10 make 85.
TEST(Caption, BlinksBetweenPlainAndPushedRightInTheLanguageInForce) {
  for (const auto& [mark, plain, blanks] : {std::tuple{'.', "Vorelix", 82}, std::tuple{',', "Quirvantor", 75}}) {
    SCOPED_TRACE(mark);
    Windows w(mark);
    w.started();
    w.main.Timer1Timer();
    EXPECT_EQ(w.mainView.caption, std::string(static_cast<std::size_t>(blanks), ' ') + plain);
    w.main.Timer1Timer();
    EXPECT_EQ(w.mainView.caption, plain);
  }
  // Before the start-up step the design caption blinks in English.
  Windows w(',');
  w.main.Timer1Timer();
  EXPECT_EQ(w.mainView.caption, std::string(82, ' ') + "Vorelix");
}

// The button and the close request must produce the same sequence. The timer has to stop before
// the farewell caption is set, since a later tick would write the blinking caption over it.
TEST(ExitSequence, DisablesStopsRetitlesFadesAndEnds) {
  for (const bool byRequest : {false, true}) {
    SCOPED_TRACE(byRequest);
    Windows w;
    w.started();
    // Leaving an empty field converts nothing anyway, so the field needs a value for the last
    // check to show that it is the disabled state that prevents the conversion.
    w.mainView.texts["EDITcfm"] = "10";
    if (byRequest) {
      w.main.CloseRequest();
    } else {
      w.main.Click("BTNbeenden");
    }
    EXPECT_EQ(w.take(),
              (Log{"main disable", "main stopTimer", "main setCaption BYE BYE!", "main fade 255..0", "main end"}));
    // Disabling took the focus off a field: it converts nothing now.
    w.main.Exit("EDITcfm");
    EXPECT_EQ(w.take(), Log{});
  }
}

TEST(Handlers, WriteThroughTheViewInOrderAndReportErrorsWithTheCaption) {
  struct Row {
    const char* name;
    std::map<std::string, std::string, std::less<>> typed;
    void (*event)(behaviour::TFRMquirvantor&);
    // The full log, in order. For 6 ns it is 1000 / 6 = 166.67, and the second write doubles that
    // rounded figure to 333.34, not 333.33. For 1.2.3 the text reads as 0 after the warning, so
    // the division fails next. For the CPU group 13.5 × 133.33 = 1799.955 shows as 1800, 133.33 /
    // 2 as 66.67 and 133.33 / 4 as 33.33; backwards, 1800 / 133.33 shows as 13.5.
    Log expected;
  } rows[] = {
      {"RAM =", {{"EDITns", "6"}}, [](behaviour::TFRMquirvantor& m) { m.Click("BTNumrechnen"); },
       {"main setText EDITnsmhz=166.67", "main setText EDITmhz1=333.34"}},
      {"a bad access time", {{"EDITns", "6x"}}, [](behaviour::TFRMquirvantor& m) { m.Click("BTNumrechnen"); },
       {"main error [quirvantor] '6x' ist kein gültiger Gleitkommawert."}},
      {"two marks: the warning box between the writes", {{"EDITns", "1.2.3"}},
       [](behaviour::TFRMquirvantor& m) { m.Click("BTNumrechnen"); },
       {"main box [quirvantor]     Zuviele Trennzeichen!", "main error [quirvantor] Gleitkommadivision durch Null."}},
      {"CPU = with the dialog's defaults",
       {{"EDITmulti", "13.5"}, {"COBfsb", "133.33"}},
       [](behaviour::TFRMquirvantor& m) { m.Click("BTNrechnen"); },
       {"main setText EDITcpu=1800", "main setText EDITagp=66.67", "main setText EDITpci=33.33"}},
      {"the multiplier from the Rating group's clock",
       {{"EDITmhz", "1800"}, {"COBfsb", "133.33"}},
       [](behaviour::TFRMquirvantor& m) { m.Click("BTNrechnen"); },
       {"main setText EDITmulti=13.5", "main setText EDITcpu=1800", "main setText EDITagp=66.67",
        "main setText EDITpci=33.33"}},
      {"leaving a clock field converts into its partner", {{"EDITmhz", "1334"}},
       [](behaviour::TFRMquirvantor& m) { m.Exit("EDITmhz"); }, {"main setText EDITrating=1502"}},
      {"leaving an empty field converts nothing", {}, [](behaviour::TFRMquirvantor& m) { m.Exit("EDITcfm"); }, {}},
      {"leaving a field that is no pair's", {{"EDITns", "6"}}, [](behaviour::TFRMquirvantor& m) { m.Exit("EDITns"); },
       {}},
      {"a button without a handler", {{"EDITcfm", "10"}}, [](behaviour::TFRMquirvantor& m) { m.Click("Button1"); },
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Windows w;
    w.started();
    // Filling the map raises no event, so only the row's own event can add to the log.
    for (const auto& [field, text] : row.typed) w.mainView.texts[field] = text;
    row.event(w.main);
    EXPECT_EQ(w.take(), row.expected);
  }
}

TEST(Handlers, AnythingThrownEndsInTheReportAndTheWindowGoesOnWorking) {
  Windows w;
  w.started();
  w.mainView.texts["EDITns"] = "6";
  // Makes reading this one field throw, in the midst of a handler that would otherwise succeed.
  w.mainView.failingRead = "EDITns";
  w.main.Click("BTNumrechnen");
  EXPECT_EQ(w.take(), Log{"main error [quirvantor] std::bad_alloc."});
  w.markUnreadable = true;
  w.main.SettingsChanged();
  EXPECT_EQ(w.take(), Log{"main error [quirvantor] Gebietsschema nicht lesbar."});
  // A failed lookup leaves the former mark in force.
  EXPECT_EQ(w.main.systemMark(), '.');
  w.mainView.failingRead.clear();
  // The lookup of the mark would still throw here, yet the click converts, because it uses the
  // mark stored earlier.
  w.main.Click("BTNumrechnen");
  EXPECT_EQ(w.take(), (Log{"main setText EDITnsmhz=166.67", "main setText EDITmhz1=333.34"}));
}

// Each pair is tried in both directions. The roles are set before the texts are emptied, and the
// clicked field comes first in both steps.
TEST(ConversionPairs, AClickMakesTheFieldTheInputAndEmptiesBoth) {
  const std::pair<const char*, const char*> pairs[] = {
      {"EDITmhz", "EDITrating"}, {"EDITrating", "EDITmhz"}, {"EDITcfm", "EDITmmmh"}, {"EDITmmmh", "EDITcfm"}};
  for (const auto& [input, output] : pairs) {
    SCOPED_TRACE(input);
    Windows w;
    w.started();
    w.main.Click(input);
    const std::string in(input), out(output);
    EXPECT_EQ(w.take(), (Log{"main setRole " + in + "=input", "main setRole " + out + "=output",
                             "main setText " + in + "=", "main setText " + out + "="}));
  }
}

TEST(Lists, ThePickFollowsEveryPickAndEveryTypedText) {
  struct Row {
    const char* name;
    void (*events)(behaviour::TFRMquirvantor&);
    // -2 means the view was never told what to open on, which is different from being told
    // kNoItem. A pick made in the list is not sent back to the view, so its row expects -2 as
    // well, while a typed text does set the selection.
    int opensOn;
    const char* voltage;  // what the close-up writes
  } rows[] = {
      {"nothing picked", [](behaviour::TFRMquirvantor&) {}, -2, "0"},
      {"a pick", [](behaviour::TFRMquirvantor& m) { m.Picked("COBcputyp", 0); }, -2, "1.75"},
      {"a typed name, any case", [](behaviour::TFRMquirvantor& m) { m.Typed("COBcputyp", "athlon xp"); }, 0, "1.75"},
      {"a pick, then a text of no item",
       [](behaviour::TFRMquirvantor& m) {
         m.Picked("COBcputyp", 0);
         m.Typed("COBcputyp", "Athlon");
       },
       forms::kNoItem, "0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Windows w;
    w.started();
    row.events(w.main);
    // Selections are kept in the map and not in the log. find() is needed because operator[] would
    // add a missing entry as 0, which is a real item.
    const auto opens = w.mainView.selections.find("COBcputyp");
    EXPECT_EQ(opens == w.mainView.selections.end() ? -2 : opens->second, row.opensOn);
    w.main.CloseUp("COBcputyp");
    EXPECT_EQ(w.take(), Log{std::string("main setText EDITvcore=") + row.voltage});
  }
}

// The figures are multiples of the rounded 166.67: twice for the design pick, four times for QDR
// (666.68), once for sdr. An unknown name such as XDR also gets the single clock instead of
// keeping the design pick.
TEST(Lists, TheMemoryTypeStartsAtItsDesignPick) {
  struct Row {
    const char* typed;
    const char* effective;
  } rows[] = {{nullptr, "333.34"}, {"sdr", "166.67"}, {"QDR", "666.68"}, {"XDR", "166.67"}};
  for (const Row& row : rows) {
    Windows w;
    w.started();
    if (row.typed) w.main.Typed("COBram", row.typed);
    w.mainView.texts["EDITns"] = "6";
    w.mainView.texts["EDITmhz1"] = "166.67";
    w.main.Click("BTNumrechnen");
    EXPECT_EQ(w.mainView.texts["EDITmhz1"], row.effective) << (row.typed ? row.typed : "design");
  }
}

// Follows one dialog through opening, a late first frame, closing and a second showing. The
// opacity is set to 0 before showModal, so the window cannot flash up opaque ahead of its fade.
// The recorded showModal returns at once, which lets the test go on firing events while the dialog
// counts as open.
TEST(Dialogs, ShowCentredTransparentAndFadeInOncePerShowing) {
  for (const char* opener : {"BTNteiler", "BTNabout"}) {
    SCOPED_TRACE(opener);
    Windows w;
    w.started();
    RecordingDialog& view = opener == std::string("BTNteiler") ? w.teilerView : w.aboutView;
    behaviour::FadingDialog& dialog =
        opener == std::string("BTNteiler") ? static_cast<behaviour::FadingDialog&>(w.teiler) : w.about;
    const std::string name = &view == &w.teilerView ? "teiler " : "about ";
    view.mapped = false;
    w.main.Click(opener);
    // 253 + (303 - 216) / 2 = 296.5 rounds to 296, 127 + (458 - 219) / 2 = 246.5 to 246.
    EXPECT_EQ(w.take(), (Log{name + "moveTo 296,246", name + "opacity 0", name + "showModal"}));
    // Activated before its frame is on the screen: the fade waits for the exposure.
    dialog.FormActivate();
    EXPECT_EQ(w.take(), Log{});
    view.mapped = true;
    dialog.FormActivate();
    EXPECT_EQ(w.take(), (Log{name + "awaitFirstFrame", name + "fade 0..255"}));
    dialog.FormActivate();
    EXPECT_EQ(w.take(), Log{});
    // In both dialogs the closing button has the same name as the main window's button that opens
    // it.
    dialog.Click(opener == std::string("BTNteiler") ? "BTNteiler" : "BTNabout");
    EXPECT_EQ(w.take(), (Log{name + "fade 255..0", name + "close"}));
    EXPECT_FALSE(dialog.open());
    // A close request to a hidden dialog does nothing; the next showing fades again.
    dialog.CloseRequest();
    EXPECT_EQ(w.take(), Log{});
    w.main.Click(opener);
    w.take();
    // The view is still marked as mapped from the first showing, so this time a single activation
    // is enough to start the fade.
    dialog.FormActivate();
    EXPECT_EQ(w.take(), (Log{name + "awaitFirstFrame", name + "fade 0..255"}));
    dialog.CloseRequest();
    EXPECT_EQ(w.take(), (Log{name + "fade 255..0", name + "close"}));
  }
}

// The dialog is closed before its frame ever appears, while its fade is still waiting. Closing
// must drop that fade, or a late activation would fade in a dialog that is no longer showing.
TEST(Dialogs, AFadeNotYetStartedEndsWithItsShowing) {
  Windows w;
  w.started();
  w.teilerView.mapped = false;
  w.main.Click("BTNteiler");
  w.teiler.Click("BTNteiler");
  w.take();
  w.teilerView.mapped = true;
  w.teiler.FormActivate();
  EXPECT_EQ(w.take(), Log{});
}

// A position is the window's edge plus half the difference in size, rounded as a sum: 253 + 43.5 =
// 296.5 gives 296, whereas rounding the 43.5 first would give 297. A dialog larger than the window
// gets a negative offset, and the result is not held to the screen: -50 + (100 - 300) / 2 = -150.
TEST(Dialogs, CentredByRoundingTiesToEven) {
  struct Row {
    behaviour::Rect main;
    behaviour::Size dialog;
    behaviour::Point at;
  } rows[] = {
      {{0, 0, 300, 400}, {100, 100}, {100, 150}},
      {{0, 0, 301, 401}, {100, 100}, {100, 150}},  // 100.5 and 150.5 round to even
      {{0, 0, 303, 403}, {100, 100}, {102, 152}},  // 101.5 and 151.5
      {{-50, -20, 100, 100}, {300, 300}, {-150, -120}},
      {{10, 10, 100, 100}, {103, 101}, {8, 10}},  // 8.5 and 9.5
  };
  for (const Row& row : rows) {
    EXPECT_EQ(behaviour::CentredPosition(row.main, row.dialog), row.at)
        << row.main.left << "," << row.main.top << " " << row.dialog.width << "x" << row.dialog.height;
  }
}

TEST(Teiler, TickingGrowsTheDialogAndItsSettingsFeedTheCpuGroup) {
  struct Row {
    char mark;
    bool ticked;
    Log expected;
  } rows[] = {
      {'.', true,
       {"teiler setClientHeight 317", "teiler moveControl BTNteiler 288", "teiler showGroup GBOXagp",
        "teiler setText GBOXpci=PCI"}},
      {',', true,
       {"teiler setClientHeight 317", "teiler moveControl BTNteiler 288", "teiler showGroup GBOXagp",
        "teiler setText GBOXpci=Teiler für PCI"}},
      {',', false,
       {"teiler setClientHeight 192", "teiler moveControl BTNteiler 160", "teiler hideGroup GBOXagp",
        "teiler setText GBOXpci=Teiler für AGP u. PCI"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.mark);
    Windows w(row.mark);
    w.started();
    // The tick goes into the view before the click, since the handler takes the new state from
    // there.
    w.teilerView.ticks["CBOXteiler"] = row.ticked;
    w.teiler.Click("CBOXteiler");
    EXPECT_EQ(w.take(), row.expected);
    EXPECT_EQ(w.teiler.expanded(), row.ticked);
    EXPECT_EQ(w.teiler.settings().separateAgp, row.ticked);
  }
  // The next "=" reads what the dialog holds, open or not.
  Windows w;
  w.started();
  w.teilerView.ticks["CBOXteiler"] = true;
  w.teilerView.ticks["CBOXagp1"] = true;
  w.teiler.Click("CBOXteiler");
  // With 100 here and the 166.67 that start-up left in EDITagp3, a clock of 150 gives 150 / 2 =
  // 75. The dialog is never opened in this part.
  w.teilerView.texts["EDITagp2"] = "100";
  w.mainView.texts["EDITmulti"] = "10";
  w.mainView.texts["COBfsb"] = "150";
  w.take();
  w.main.Click("BTNrechnen");
  EXPECT_TRUE(Contains(w.take(), "main setText EDITagp=75"));
  w.teilerView.texts["EDITpci2"] = "x";
  w.main.Click("BTNrechnen");
  // The bad divider text is the only thing logged, so the settings are read before any result is
  // written and the group keeps its former figures.
  EXPECT_EQ(w.take(), Log{"main error [quirvantor] 'x' ist kein gültiger Gleitkommawert."});
}

}  // namespace
}  // namespace behaviourtest
