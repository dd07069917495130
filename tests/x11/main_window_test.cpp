// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "desktop_fixture.h"
#include "recorder.h"

namespace x11test {
namespace {

// Drives the main window from outside, with requests, clicks and keys that an XClient sends
// through the X server, and checks the outcome on the screen, in the window manager's state and in
// the widgets themselves. The windows live in this process, so waiting must keep the event loop
// running: QTest::qWaitFor does that until a condition holds or its time is up. Each test calls
// startActive() before it sends anything, since keys go to whichever window has the focus.
constexpr std::uint32_t kSpace = 0x20;
constexpr std::uint32_t kReturn = 0xff0d;
constexpr std::uint32_t kDown = 0xff54;
constexpr std::uint32_t kAlt = 0xffe9;

class MainWindow : public OnTheDesktop {
 protected:
  bool waitForActive(const QWidget* window) {
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }, 5000);
  }
  // Null when no modal window is open and also when the modal one is no message box, so the About
  // dialog does not count as a box.
  QMessageBox* openBox() const { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }
};

TEST_F(MainWindow, ACloseRequestConvertsNothingAndEndsTheProgram) {
  // One text that is no number and one that is: converting the first would show in the boxes,
  // converting the second in EDITmmmh.
  for (const char* typed : {"abc", "35.5"}) {
    SCOPED_TRACE(typed);
    startActive();
    type("EDITcfm", QString::fromLatin1(typed));
    ASSERT_TRUE(edit("EDITcfm")->hasFocus());
    // Both rounds share one fixture, so the exit is counted from here and not from zero.
    const int before = exits;
    x().sendCloseRequest(WindowOf(main));
    EXPECT_TRUE(QTest::qWaitFor([&] { return exits == before + 1; }, 5000));
    EXPECT_TRUE(answerer->boxes.empty());
    EXPECT_TRUE(text("EDITmmmh").isEmpty());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("BYE BYE!"));
  }
}

TEST_F(MainWindow, TheExitFadesOutOnTheScreen) {
  startActive();
  const QRect area(x().clientOrigin(WindowOf(main)), main->size());
  // Paints still under way would otherwise be recorded as levels of the fade.
  ASSERT_TRUE(waitUntilStill(area));
  BrightnessRecorder recorder(Display(), area);
  OpacityRecorder steps(Display(), WindowOf(main));
  clickOn("BTNbeenden");
  ASSERT_TRUE(QTest::qWaitFor([&] { return exits == 1; }, 5000));
  // The exit count only tells that the program is done; after the round trip the server has
  // carried out its last opacity changes too, and they can be counted.
  SyncProgram();
  // Every step but the first reaches the compositor; the screen shows as many
  // as the compositor gets to draw, more than start and end.
  EXPECT_GE(steps.stop(), 255);
  EXPECT_TRUE(waitUntilStill(area));
  EXPECT_GE(DistinctLevels(recorder.stop()), 3u);
}

TEST_F(MainWindow, TheBlinkMovesTheCaptionInTheTitleBar) {
  startActive();
  main->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();  // the test blinks
  // If the timer stopped while the caption was pushed, one blink by hand brings it back, so the
  // first picture is of the plain title.
  if (main->windowTitle() != QStringLiteral("Vorelix")) main->behaviour().Timer1Timer();
  ASSERT_TRUE(settle());  // the window manager has framed the window
  const QRect outer = frame(main);
  // QRect takes both corners as inside, hence the - 1: with the frame's top at 100 and the client
  // area at 120, the bar is rows 100 to 119.
  const QRect bar(outer.topLeft(), QPoint(outer.right(), x().clientOrigin(WindowOf(main)).y() - 1));
  ASSERT_GT(bar.height(), 0);
  ASSERT_TRUE(waitUntilStill(bar));
  const std::vector<std::uint8_t> plain = x().image(bar);
  main->behaviour().Timer1Timer();
  EXPECT_TRUE(QTest::qWaitFor([&] { return x().image(bar) != plain; }, 5000)) << "pushed right";
  main->behaviour().Timer1Timer();
  EXPECT_TRUE(QTest::qWaitFor([&] { return x().image(bar) == plain; }, 5000)) << "back in place";
}

TEST_F(MainWindow, AfterABoxOrADialogTheKeysReachTheMainWindowAgain) {
  startActive();
  answerer.reset();  // the boxes are answered with the keyboard here
  type("EDITns", QStringLiteral("x"));
  // Qt may call a window active before the window manager has given it the
  // keyboard: the keys are sent once both agree.
  const auto hasKeyboard = [&](QWidget* window) {
    return QApplication::activeWindow() == window && x().focusWindow() == WindowOf(window);
  };
  // The null check comes first because hasKeyboard needs a window to look up.
  const auto boxUp = [&] { return openBox() && hasKeyboard(openBox()); };
  const auto backToMain = [&] { return !QApplication::activeModalWidget() && hasKeyboard(main); };
  const auto aboutUp = [&] { return about->windowOpacity() == 1.0 && hasKeyboard(about); };
  int boxes = 0;
  Script script;
  // Space presses the button that has the focus, so the second box opens only if the focus went
  // back to BTNumrechnen; a count of two boxes confirms it. The last step has no action and only
  // waits.
  script.then("start", [] { return true; }, [&] { clickOn("BTNumrechnen"); })
      .then("the first box", boxUp, [&] { ++boxes, x().key(kReturn); })
      .then("the main window after the box", backToMain, [&] { x().key(kSpace); })  // "=" again
      .then("the second box", boxUp, [&] { ++boxes, x().key(kReturn); })
      .then("the main window again", backToMain, [&] { clickOn("BTNabout"); })
      .then("the About dialog", aboutUp, [&] { x().key(kSpace); })  // its close button
      .then("the main window after the dialog", backToMain, [&] { x().key(kSpace); })  // "About"
      .then("the About dialog again", aboutUp, [&] { x().key(kSpace); })
      .then("the main window at the end", backToMain);
  EXPECT_TRUE(script.run()) << script.failure();
  EXPECT_EQ(boxes, 2);
}

TEST_F(MainWindow, AListClosedByAnotherWindowTakingTheActivationReportsItsCloseUp) {
  startActive();
  ui::ComboBox* list = combo("COBcputyp");
  list->showPopup();
  ASSERT_TRUE(QTest::qWaitFor([&] { return list->view()->isVisible(); }, 5000));
  // The new window belongs to the XClient's connection, so for Qt the activation leaves the
  // program altogether.
  x().requestActivation(x().openWindow(QRect(700, 500, 200, 150)));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !list->view()->isVisible(); }, 5000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return text("EDITvcore") == QStringLiteral("0"); }, 5000));
}

TEST_F(MainWindow, EnterInTheOpenListBeforeAnyPickLoadsNothing) {
  startActive();
  ui::ComboBox* list = combo("COBcputyp");
  clickOn("COBcputyp");  // into its text, which gives it the focus
  ASSERT_TRUE(QTest::qWaitFor([&] { return list->hasFocus(); }, 5000));
  x().key(kDown, kAlt);
  ASSERT_TRUE(QTest::qWaitFor([&] { return list->view()->isVisible(); }, 5000));
  x().key(kReturn);
  // Waiting for the close-up's "0" first makes the two checks below look at the state after Return
  // was handled.
  EXPECT_TRUE(QTest::qWaitFor([&] { return text("EDITvcore") == QStringLiteral("0"); }, 5000));
  EXPECT_EQ(list->selectedIndex(), ui::ComboBox::kNone);
  EXPECT_TRUE(list->currentText().isEmpty());
}

}  // namespace
}  // namespace x11test
