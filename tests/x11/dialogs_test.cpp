// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <string>

#include "desktop_fixture.h"
#include "recorder.h"
#include "ui/composited_frame.h"

namespace x11test {
namespace {

// Every step of a fade but the one it starts from reaches the compositor
// while the window is on the screen.
constexpr int kFadeSteps = 255;
// The screen itself passes through fewer levels, as many as the compositor
// gets to draw; more than start and end shows that it was no jump.
constexpr std::size_t kSeenLevels = 3;

class Dialogs : public OnTheDesktop {
 protected:
  QPushButton* closeButton(QDialog* dialog) const {
    return dialog->findChild<QPushButton*>(dialog == about ? QStringLiteral("BTNabout")
                                                           : QStringLiteral("BTNteiler"));
  }
  const char* opener(QDialog* dialog) const { return dialog == about ? "BTNabout" : "BTNteiler"; }
};

TEST_F(Dialogs, BothFadeInAndOutOnTheScreen) {
  startActive();
  for (QDialog* dialog : {static_cast<QDialog*>(about), static_cast<QDialog*>(teiler)}) {
    SCOPED_TRACE(dialog->objectName().toStdString());
    // The client area: the title bar changes as the title blinks.
    const QRect area(x().clientOrigin(WindowOf(main)), main->size());
    ASSERT_TRUE(waitUntilStill(area));
    std::vector<std::uint64_t> in, out;
    std::uint64_t shown = 0;
    int stepsIn = 0, stepsOut = 0;
    auto recorder = std::make_unique<BrightnessRecorder>(Display(), area);
    auto steps = std::make_unique<OpacityRecorder>(Display(), WindowOf(dialog));
    whileShown(dialog, [&] {
      SyncProgram();
      // The compositor's last frames of the fade-in belong to it, not to the fade-out.
      EXPECT_TRUE(waitUntilStill(area));
      in = recorder->stop();
      shown = x().brightness(area);
      stepsIn = steps->stop();
      recorder = std::make_unique<BrightnessRecorder>(Display(), area);
      steps = std::make_unique<OpacityRecorder>(Display(), WindowOf(dialog));
      QTest::mouseClick(closeButton(dialog), Qt::LeftButton);
    });
    click(opener(dialog));
    SyncProgram();
    stepsOut = steps->stop();
    // The compositor draws the last steps a moment after the program made
    // them; a busy one (KWin's on two cores) draws nothing of the fade for
    // longer than the screen takes to count as still.
    EXPECT_TRUE(QTest::qWaitFor([&] { return x().brightness(area) != shown; }, 5000));
    EXPECT_TRUE(waitUntilStill(area));
    out = recorder->stop();
    EXPECT_NE(in.back(), in.front());  // the dialog is there
    EXPECT_GE(stepsIn, kFadeSteps) << "fade-in";
    EXPECT_LT(stepsIn, 2 * kFadeSteps) << "one fade-in only";
    EXPECT_GE(stepsOut, kFadeSteps) << "fade-out";
    EXPECT_GE(DistinctLevels(in), kSeenLevels) << "fade-in";
    EXPECT_GE(DistinctLevels(out), kSeenLevels) << "fade-out";
  }
}

TEST_F(Dialogs, TheCompositorDrawsThemBeforeTheyFadeIn) {
  // What a fade-in waits for; the compositor here draws every change.
  startActive();
  for (QDialog* dialog : {static_cast<QDialog*>(about), static_cast<QDialog*>(teiler)}) {
    SCOPED_TRACE(dialog->objectName().toStdString());
    bool drawn = false;
    whileShown(dialog, [&] {
      drawn = ui::AwaitComposedFrame(dialog);
      QTest::mouseClick(closeButton(dialog), Qt::LeftButton);
    });
    click(opener(dialog));
    EXPECT_TRUE(drawn);
  }
}

TEST_F(Dialogs, AppearCentredOverTheMainWindowWithTheirFrames) {
  startActive();
  const auto expectCentred = [&](QDialog* dialog, int clientHeight) {
    QRect shown, over;
    QSize client;
    whileShown(dialog, [&] {
      shown = frame(dialog);
      over = frame(main);
      client = x().clientSize(WindowOf(dialog));
      QTest::mouseClick(closeButton(dialog), Qt::LeftButton);
    });
    click(opener(dialog));
    EXPECT_EQ(shown.left(), CentredStart(over.left(), over.width(), shown.width()));
    EXPECT_EQ(shown.top(), CentredStart(over.top(), over.height(), shown.height()));
    EXPECT_EQ(client.height(), clientHeight);
    EXPECT_GT(shown.height(), client.height());  // the window manager's frame is counted
  };
  // Ticking and unticking while the dialog is open: the client area the
  // server has holds the close button, and only the height changes.
  const auto tick = [&](int clientHeight) {
    const xcb_window_t dialog = WindowOf(teiler);
    const QRect before = frame(teiler);
    QTest::mouseClick(find("CBOXteiler"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return x().clientSize(dialog).height() == clientHeight; }, 5000))
        << "client height " << x().clientSize(dialog).height() << ", wanted " << clientHeight;
    EXPECT_TRUE(QRect(QPoint(), x().clientSize(dialog)).contains(closeButton(teiler)->geometry()));
    EXPECT_TRUE(settle());
    EXPECT_EQ(frame(teiler).topLeft(), before.topLeft());
    EXPECT_EQ(frame(teiler).width(), before.width());
  };
  for (const QPoint place : {QPoint(253, 127), QPoint(40, 31)}) {
    SCOPED_TRACE(place.x());
    main->move(place);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame(main).topLeft() == main->windowHandle()->frameGeometry().topLeft(); }));
    expectCentred(about, 181);
    expectCentred(teiler, 192);  // at the first place: its first showing
    whileShown(teiler, [&] {
      tick(317);
      tick(192);
      tick(317);
      QTest::mouseClick(closeButton(teiler), Qt::LeftButton);
    });
    click("BTNteiler");
    expectCentred(teiler, 317);
    whileShown(teiler, [&] {
      tick(192);
      QTest::mouseClick(closeButton(teiler), Qt::LeftButton);
    });
    click("BTNteiler");
    expectCentred(teiler, 192);
  }
}

TEST_F(Dialogs, ACloseRequestActsAsTheCloseButton) {
  startActive();
  for (QDialog* dialog : {static_cast<QDialog*>(about), static_cast<QDialog*>(teiler)}) {
    SCOPED_TRACE(dialog->objectName().toStdString());
    whileShown(dialog, [&] {
      x().sendCloseRequest(WindowOf(dialog));
      EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 3000));
    });
    click(opener(dialog));
    EXPECT_EQ(dialog->windowOpacity(), 0.0);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(exits, 0);
  }
}

TEST_F(Dialogs, MinimisedTheyComeBackOnTopOfTheMainWindowWhenEitherIsActivated) {
  startActive();
  constexpr std::uint32_t kNormal = 1, kIconic = 3;
  const xcb_window_t owner = WindowOf(main);
  const QRect mainPlaced = frame(main);
  for (const bool minimiseDialog : {true, false}) {
    for (const bool activateDialog : {true, false}) {
      SCOPED_TRACE(std::string(minimiseDialog ? "dialog" : "main window") + " minimised, " +
                   (activateDialog ? "dialog" : "main window") + " activated");
      bool back = false;
      whileShown(teiler, [&] {
        const xcb_window_t dialog = WindowOf(teiler);
        const QRect placed = frame(teiler);
        const auto iconic = [&] { return x().wmState(dialog) == kIconic && x().wmState(owner) == kIconic; };
        // As a taskbar asks: not every window manager draws a button for it.
        ASSERT_TRUE(settle());
        x().requestMinimise(minimiseDialog ? dialog : owner);
        ASSERT_TRUE(QTest::qWaitFor(iconic, 5000));
        ASSERT_TRUE(settle());
        EXPECT_TRUE(iconic()) << "the program brought itself back";
        x().requestActivation(activateDialog ? dialog : owner);
        // The frames are back in their places once the window manager's animation is over.
        back = QTest::qWaitFor(
            [&] {
              return x().wmState(dialog) == kNormal && x().wmState(owner) == kNormal &&
                     x().focusWindow() == dialog && frame(teiler) == placed && frame(main) == mainPlaced &&
                     teiler->isActiveWindow();
            },
            5000);
        EXPECT_TRUE(x().above(dialog, owner));
        EXPECT_EQ(QApplication::activeModalWidget(), teiler);
        EXPECT_EQ(teiler->windowOpacity(), 1.0);
        QTest::mouseClick(closeButton(teiler), Qt::LeftButton);
      });
      click("BTNteiler");
      EXPECT_TRUE(back);
      EXPECT_FALSE(teiler->isVisible());
      EXPECT_TRUE(QTest::qWaitFor([&] { return main->isActiveWindow(); }, 3000));
    }
  }
}

}  // namespace
}  // namespace x11test
