// The program itself, started as a user starts it, on the test's X server.
#include <QTest>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "desktop_fixture.h"
#include "tools/xsession/launch.h"

namespace x11test {
namespace {

class RunningProgram : public ::testing::Test {
 protected:
  void TearDown() override {
    if (pid_ > 0) xsession::Terminate(pid_, 2);
  }

  // Starts the program and waits until its window is on the screen and active.
  xcb_window_t launch(std::vector<std::string> args = {}) {
    args.insert(args.begin(), QUIRVANTOR_PROGRAM);
    pid_ = xsession::Spawn(args, xsession::EnvironmentWith({"DISPLAY=" + Display(), "QT_QPA_PLATFORM", "LANG=C"}),
                           true);
    xcb_window_t window = XCB_WINDOW_NONE;
    const bool up = QTest::qWaitFor(
        [&] {
          window = x_.findClient("quirvantor");
          return window != XCB_WINDOW_NONE && x_.activeWindow() == window;
        },
        10000);
    EXPECT_TRUE(up) << "no active window of the program";
    return window;
  }

  // The exit status, or -1 when the program is still running after the wait.
  int waitForEnd(int ms) {
    int status = 0;
    if (!QTest::qWaitFor([&] { return waitpid(pid_, &status, WNOHANG) == pid_; }, ms)) return -1;
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  void end() {
    xsession::Terminate(pid_, 2);
    pid_ = -1;
  }

  XClient x_{Display()};
  pid_t pid_ = -1;
};

TEST_F(RunningProgram, ACloseRequestOverABadFieldEndsItWithStatusZero) {
  const xcb_window_t window = launch();
  ASSERT_NE(window, XCB_WINDOW_NONE);
  // Into EDITcfm of the "CFM <--> m³/h" group, then "abc".
  x_.click(x_.clientOrigin(window) + QPoint(8 + 8 + 24, 88 + 16 + 10));
  for (const std::uint32_t letter : {'a', 'b', 'c'}) x_.key(letter);
  x_.sendCloseRequest(window);
  // An error box would hold the exit sequence until someone answered it.
  EXPECT_EQ(waitForEnd(10000), 0);
}

TEST_F(RunningProgram, ItReadsNoCommandLine) {
  // The lower half of the window: the "CPU" group and the buttons, no text cursor.
  const auto lowerHalf = [&](xcb_window_t window) {
    const QRect area(x_.clientOrigin(window) + QPoint(0, 224), QSize(297, 205));
    std::vector<std::uint8_t> before = x_.image(area);
    // Until two looks agree: the first paint may still be on its way.
    const bool still = QTest::qWaitFor(
        [&] {
          std::vector<std::uint8_t> now = x_.image(area);
          const bool same = now == before;
          before = std::move(now);
          return same;
        },
        3000);
    EXPECT_TRUE(still);
    return before;
  };
  const xcb_window_t plain = launch();
  ASSERT_NE(plain, XCB_WINDOW_NONE);
  const std::vector<std::uint8_t> expected = lowerHalf(plain);
  end();
  ASSERT_TRUE(QTest::qWaitFor([&] { return x_.findClient("quirvantor") == XCB_WINDOW_NONE; }, 5000));

  // Qt would mirror the window, take another WM_CLASS and run without a display.
  const xcb_window_t withOptions = launch({"-reverse", "-name", "other", "-platform", "offscreen"});
  ASSERT_NE(withOptions, XCB_WINDOW_NONE);
  EXPECT_EQ(lowerHalf(withOptions), expected);
}

}  // namespace
}  // namespace x11test
