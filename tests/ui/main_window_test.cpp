// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "fixture.h"

namespace uitest {
namespace {

using MainWindow = Program;

// Checks the main window as a whole: its texts in both languages, the blinking title, the exit
// sequence, error reporting, layout and tab order. Each test starts the program through the
// fixture with a decimal mark, which decides the language, and then looks controls up by object
// name. The fixture's exit counter, message boxes and system mark serve as the outside world that
// the window acts on. Several tests call the window's behaviour directly where waiting for a timer
// or a window manager would be slow or uncertain.
struct LanguageRow {
  const char* mark;
  const char* title;
  const char* fsbText;
  QStringList fsbItems;
  const char* multiLabel;
  const char* power;
  const char* close;
};

TEST_F(MainWindow, StartUpPicksTheLanguageByTheDecimalMark) {
  const LanguageRow rows[] = {
      {".", "Vorelix", "133.33", {"100.00", "133.33", "166.67", "200.00"}, "Multiplier", "Power",
       "Close"},
      {",", "Quirvantor", "133,33", {"100,00", "133,33", "166,67", "200,00"}, "Multiplikator", "",
       "Beenden"},
      // A mark of a third kind counts as "." so that the program's own texts work.
      {"\u066b", "Vorelix", "133.33", {"100.00", "133.33", "166.67", "200.00"}, "Multiplier",
       "Power", "Close"},
  };
  for (const LanguageRow& row : rows) {
    SCOPED_TRACE(row.mark);
    // Each row starts the program anew, because the language is settled at start-up and does not
    // change afterwards.
    start(row.mark);
    EXPECT_EQ(main->windowTitle(), QString::fromUtf8(row.title));
    EXPECT_EQ(text("COBfsb"), QString::fromUtf8(row.fsbText));
    QStringList items;
    // The list entries must carry the same mark as the text in the field, so both are compared for
    // each language.
    for (int i = 0; i < combo("COBfsb")->count(); ++i) items << combo("COBfsb")->itemText(i);
    EXPECT_EQ(items, row.fsbItems);
    EXPECT_EQ(find<QLabel>("LBLmulti")->text(), QString::fromUtf8(row.multiLabel));
    EXPECT_EQ(find<QLabel>("LBLpower")->text(), QString::fromUtf8(row.power));
    EXPECT_EQ(find<QPushButton>("BTNbeenden")->text(), QString::fromUtf8(row.close));
    // Texts that do not change with the language.
    EXPECT_EQ(find<QGroupBox>("GroupBox1")->title(), QStringLiteral("CFM <--> m³/h"));
    EXPECT_EQ(find<QLabel>("LBLrating")->text(), QStringLiteral("P-Rating"));
    EXPECT_EQ(find<QPushButton>("BTNabout")->text(), QStringLiteral("About"));
  }
}

TEST_F(MainWindow, GermanTextsOfAllWindows) {
  start(",");
  EXPECT_EQ(find<QLabel>("LBLmhz")->text(), QStringLiteral("tatsächlicher Takt"));
  EXPECT_EQ(find<QLabel>("LBLdissipation")->text(), QStringLiteral("Abwärme"));
  EXPECT_EQ(find<QPushButton>("BTNteiler")->text(), QStringLiteral("Teiler"));
  EXPECT_EQ(teiler->windowTitle(), QStringLiteral("Teiler"));
  EXPECT_EQ(find<QCheckBox>("CBOXteiler")->text(), QStringLiteral("unabhängige Teiler für AGP"));
  EXPECT_EQ(text("EDITpci3"), QStringLiteral("166,67"));
  EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("LBLautor"))->text(), QStringLiteral("Autor:"));
}

// A second start-up would put the initial front side bus text back in place of the typed 150. Both
// ways to it are tried: the direct call and the activation event.
TEST_F(MainWindow, StartUpRunsOnceEvenWhenActivatedAgain) {
  start(".");
  type("COBfsb", QStringLiteral("150"));
  main->behaviour().FormActivate();
  QEvent activation(QEvent::ActivationChange);
  QApplication::sendEvent(main, &activation);
  EXPECT_EQ(text("COBfsb"), QStringLiteral("150"));
}

TEST_F(MainWindow, LabelsFromTheTextsTableAreEmptyBeforeStartUp) {
  // This window gets a comma as its mark but is not started. Its title is still "Vorelix" and not
  // the "Quirvantor" of the comma language, so the mark has no effect until start-up.
  ui::TFRMquirvantor window([] { return ','; });
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Vorelix"));
  EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("LBLfsb"))->text().isEmpty());
  EXPECT_TRUE(window.findChild<QPushButton*>(QStringLiteral("BTNbeenden"))->text().isEmpty());
}

TEST_F(MainWindow, TitleBlinksBetweenPlainAndPushedRight) {
  struct {
    const char* mark;
    QString plain;
    // Number of blanks put in front of the title in its pushed state; it differs with the title.
    int blanks;
  } rows[] = {{".", QStringLiteral("Vorelix"), 82}, {",", QStringLiteral("Quirvantor"), 75}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.mark);
    start(row.mark);
    const QTimer* timer = main->findChild<QTimer*>(QStringLiteral("Timer1"));
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 2000);
    // The handler is called directly, so the test need not wait for the interval: one call pushes
    // the title to the right, the next brings it back.
    main->behaviour().Timer1Timer();
    EXPECT_EQ(main->windowTitle(), QString(row.blanks, u' ') + row.plain);
    // The window system's title shows the same, and its blanks survive a
    // window manager that collapses each run of blanks (KWin).
    const QString shown = main->windowHandle()->title();
    // The system title differs from the widget's only by zero-width spaces; with them removed both
    // must be equal.
    EXPECT_EQ(QString(shown).remove(u'\u200B'), main->windowTitle());
    // simplified() trims the ends and shrinks each run of white space to one blank, much as such a
    // window manager does. All 82 or 75 blanks remain only if a zero-width space stands before the
    // first blank and between all the others.
    EXPECT_EQ(shown.simplified().count(u' '), row.blanks);
    main->behaviour().Timer1Timer();
    EXPECT_EQ(main->windowTitle(), row.plain);
    EXPECT_EQ(main->windowHandle()->title(), row.plain);
  }
}

TEST_F(MainWindow, TitleBlinksByTheTimer) {
  start(".");
  // The limit of 3000 ms lies between the first tick at 2000 ms and the second at 4000 ms, which
  // would put the plain title back.
  QTRY_COMPARE_WITH_TIMEOUT(main->windowTitle(), QString(82, u' ') + QStringLiteral("Vorelix"), 3000);
}

TEST_F(MainWindow, ExitSequenceFadesOutUnderByeBye) {
  start(".");
  click("BTNbeenden");
  // The expectations follow the click directly, so the fade has to be finished when the click
  // returns. The timer must be stopped too, or its next tick would overwrite the farewell title.
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(main->windowTitle(), QStringLiteral("BYE BYE!"));
  EXPECT_EQ(main->windowOpacity(), 0.0);
  EXPECT_FALSE(main->isEnabled());
  EXPECT_FALSE(main->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
  click("BTNbeenden");  // a disabled window takes no clicks
  EXPECT_EQ(exits, 1);
}

// Closing the window by request must take the same path as the button, and end the program once.
TEST_F(MainWindow, CloseRequestRunsTheExitSequence) {
  start(".");
  main->close();
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(main->windowTitle(), QStringLiteral("BYE BYE!"));
}

TEST_F(MainWindow, LocaleChangeReadsTheSystemMarkAgainButKeepsTheLanguage) {
  for (const char* mark : {".", ","}) {
    SCOPED_TRACE(mark);
    start(mark);
    const bool language = main->decimalComma();
    EXPECT_EQ(language, *mark == ',');
    // The system's mark is switched behind the running window. Started with ".", it still reports
    // "." until the locale event, then ",", while decimalComma() stays false throughout.
    systemMark = *mark == ',' ? '.' : ',';
    EXPECT_EQ(main->systemMark(), *mark);  // read at start, not at every use
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(main, &change);
    EXPECT_EQ(main->systemMark(), systemMark);
    EXPECT_EQ(main->decimalComma(), language);
  }
}

// Not only the number texts' errors: whatever a handler throws ends in the
// error report over the window, and the window goes on working.
TEST_F(MainWindow, AnyFailureOfAHandlerIsReportedAndTheWindowGoesOn) {
  start(".");
  // Makes reading the system's mark fail. The locale event is what reads it again, so the failure
  // happens inside an event handler.
  markUnreadable = true;
  QEvent change(QEvent::LocaleChange);
  QApplication::sendEvent(main, &change);
  markUnreadable = false;
  // A fatal check, because the lines below index the first box.
  ASSERT_EQ(answerer->boxes.size(), 1u);
  EXPECT_EQ(answerer->boxes[0].text, QStringLiteral("Gebietsschema nicht lesbar."));
  EXPECT_EQ(answerer->boxes[0].icon, QMessageBox::Critical);
  EXPECT_EQ(answerer->boxes[0].title, QStringLiteral("ui_tests"));
  // The proof that the window still works is an ordinary calculation: 1000 / 6 gives 166.67.
  type("EDITns", QStringLiteral("6"));
  click("BTNumrechnen");
  EXPECT_EQ(text("EDITnsmhz"), QStringLiteral("166.67"));
}

// Geometry is relative to the parent widget, which is why controls in different groups can share
// the same position.
struct Placement {
  const char* name;
  QRect geometry;
};

TEST_F(MainWindow, ControlsSitWhereTheLayoutPutsThem) {
  start(".");
  EXPECT_EQ(main->size(), QSize(297, 429));
  EXPECT_EQ(main->pos(), QPoint(253, 127));
  const Placement rows[] = {
      {"GBOXram", {8, 8, 281, 73}},      {"GroupBox1", {8, 88, 281, 49}},
      {"GBOXrating", {8, 144, 281, 73}}, {"GBOXcpu", {8, 224, 281, 169}},
      {"BTNbeenden", {111, 400, 75, 25}}, {"BTNabout", {240, 400, 43, 17}},
      {"EDITns", {8, 16, 25, 21}},       {"COBram", {112, 16, 49, 21}},
      {"BTNumrechnen", {232, 16, 41, 25}}, {"EDITnsmhz", {8, 40, 49, 21}},
      {"EDITmhz1", {112, 40, 49, 21}},   {"EDITcfm", {8, 16, 49, 21}},
      {"EDITmmmh", {128, 16, 49, 21}},   {"Button1", {232, 16, 41, 25}},
      {"EDITmhz", {112, 16, 41, 21}},    {"EDITrating", {112, 40, 41, 21}},
      {"BTNrating", {232, 16, 41, 25}},  {"EDITmulti", {88, 16, 33, 21}},
      {"BTNrechnen", {232, 16, 41, 25}}, {"COBfsb", {88, 40, 65, 21}},
      {"BTNteiler", {232, 48, 43, 17}},  {"COBcputyp", {88, 64, 137, 21}},
      {"EDITvcore", {88, 88, 49, 21}},   {"EDITcpu", {8, 136, 49, 21}},
      {"EDITagp", {80, 136, 49, 21}},    {"EDITpci", {152, 136, 49, 21}},
      {"EDITabwaerme", {224, 136, 49, 21}},
  };
  for (const Placement& row : rows) EXPECT_EQ(find(row.name)->geometry(), row.geometry) << row.name;
  // For these labels only the position is fixed; the next test checks the widths of labels against
  // their text and neighbours.
  EXPECT_EQ(find("LBLpower")->pos(), QPoint(224, 104));
  EXPECT_EQ(find("Label3")->pos(), QPoint(160, 40));
}

TEST_F(MainWindow, LabelsAreNotCutAndDoNotOverlapTheirNeighbours) {
  // Each label and the control to its right, or its group's edge.
  const std::pair<const char*, const char*> rows[] = {
      {"Label1", "COBram"},      {"Label2", "EDITmhz1"},      {"Label3", nullptr},
      {"Label12", "Label14"},    {"Label13", "Button1"},      {"LBLmhz", "EDITmhz"},
      {"LBLrating", "EDITrating"}, {"Label11", "BTNrating"},  {"LBLmulti", "EDITmulti"},
      {"LBLfsb", "COBfsb"},      {"Label6", "BTNteiler"},     {"LBLcputyp", "COBcputyp"},
      {"LBLvcore", "EDITvcore"}, {"Label19", nullptr},        {"LBLpower", nullptr},
      {"LBLdissipation", nullptr}, {"Label5", "Label8"},      {"Label8", "Label7"},
      {"Label7", "LBLdissipation"}, {"Label4", "BTNbeenden"},
  };
  // Both languages are measured, since a text that fits in one may be too long in the other.
  for (const char* mark : {".", ","}) {
    SCOPED_TRACE(mark);
    start(mark);
    for (const auto& [name, neighbour] : rows) {
      const auto* label = find<QLabel>(name);
      EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text())) << name;
      // x() counts from the parent's edge, so a label and its neighbour must be siblings in the
      // same group for this comparison to hold.
      const int limit = neighbour ? find(neighbour)->x() : label->parentWidget()->width();
      EXPECT_LE(label->geometry().right(), limit) << name << " runs into " << (neighbour ? neighbour : "the edge");
    }
  }
}

// The first field stands at the end of the list again, which shows that the tab order closes to a
// circle.
TEST_F(MainWindow, TabWalksTheGroupsInOrderAndSkipsDisplayFields) {
  start(".");
  const char* order[] = {"EDITns",  "COBram",    "BTNumrechnen", "EDITcfm",  "EDITmmmh",
                         "Button1", "EDITmhz",   "EDITrating",   "BTNrating", "EDITmulti",
                         "COBfsb",  "COBcputyp", "EDITvcore",    "BTNteiler", "BTNrechnen",
                         "BTNbeenden", "BTNabout", "EDITns"};
  find(order[0])->setFocus(Qt::OtherFocusReason);
  for (std::size_t i = 1; i < std::size(order); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    // In an editable drop-down list the focus may rest on the inner line edit, which is not the
    // control named in the order, so its parent is compared instead.
    if (auto* line = qobject_cast<QLineEdit*>(focus); line && line->parentWidget() &&
                                                      qobject_cast<QComboBox*>(line->parentWidget()))
      focus = line->parentWidget();
    // Fatal, because after one wrong stop the later ones would fail as well.
    ASSERT_EQ(focus, find(order[i])) << "after " << order[i - 1];
  }
}

TEST_F(MainWindow, DisplayFieldsAreBlackBoldAndDisabled) {
  start(".");
  for (const char* name : {"EDITnsmhz", "EDITmhz1", "EDITcpu", "EDITagp", "EDITpci", "EDITabwaerme"}) {
    ui::Edit* field = edit(name);
    EXPECT_FALSE(field->isEnabled()) << name;
    EXPECT_TRUE(field->font().bold()) << name;
    // The disabled colour group is the one to check, as these fields are disabled and are painted
    // with it.
    EXPECT_EQ(field->palette().color(QPalette::Disabled, QPalette::Base), QColor(Qt::black)) << name;
  }
}

}  // namespace
}  // namespace uitest
