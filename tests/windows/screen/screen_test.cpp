// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows program under Wine as a user starts it: in a prefix of its own
// whose windows the window manager frames, on a private Xvfb with openbox and
// xcompmgr; watched and clicked from a second X connection, as the Linux x11
// tests watch the Linux program.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "recorder.h"
#include "tools/xsession/desktop.h"
#include "tools/xsession/launch.h"
#include "x_client.h"

namespace {

using x11test::OpacityRecorder;
using x11test::XClient;

// Every step of a fade but the one it starts from reaches the X server while
// the window is mapped: the server reports each change, however busy the
// machine. That is what a fade-out is checked by: the window is on the
// screen from its start, and how many of its steps the screen then shows is
// the compositor's affair (xcompmgr starved of the processor has drawn a
// fade-out of 360 ms as its first and last level alone).
constexpr int kFadeSteps = 255;
// Wine names its windows' class after the program's file.
constexpr const char* kInstance = "quirvantor.exe";

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// Runs a set-up step to its end, its output on the test's; its exit status.
int RunToEnd(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
  const pid_t pid = xsession::Spawn(argv, xsession::EnvironmentWith(environment), false);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A dialog: the main window's button that opens it and its own close button,
// at their centres in client pixels, and its client size.
struct Dialog {
  const char* name;
  QPoint opener;
  QPoint close;
  QSize client;
};
constexpr Dialog kDialogs[] = {
    {"About", {240 + 21, 400 + 8}, {43 + 37, 152 + 12}, {161, 181}},
    {"divider", {8 + 232 + 21, 224 + 48 + 8}, {67 + 37, 160 + 12}, {210, 192}},
};
constexpr QPoint kCloseButton{111 + 37, 400 + 12};

// Round(start + (mainLength - dialogLength) / 2), ties to even.
int CentredStart(int mainStart, int mainLength, int dialogLength) {
  const int twice = 2 * mainStart + mainLength - dialogLength;
  if (twice % 2 == 0) return twice / 2;
  const int down = (twice - 1) / 2;
  return down % 2 == 0 ? down : down + 1;
}

class ProgramOnTheScreen : public ::testing::Test {
 protected:
  // Managed windows, as a user's are: the shared prefix of the tests has them
  // unmanaged.
  static void SetUpTestSuite() {
    ASSERT_EQ(RunToEnd({QUIRVANTOR_SCRIPTS "/wine-setup", QUIRVANTOR_PREFIX}, {}), 0);
    // The loader the scripts name; its output is shown if it fails.
    ASSERT_EQ(RunToEnd({"/bin/sh", "-c",
                        ". \"$0/wine-env\" && exec \"$0/quietly\" \"$WINE64\" reg add "
                        "'HKCU\\Software\\Wine\\X11 Driver' /v Managed /t REG_SZ /d Y /f",
                        QUIRVANTOR_SCRIPTS},
                       {"WINEPREFIX=" QUIRVANTOR_PREFIX, "WINEDEBUG=-all"}),
              0);
    ASSERT_EQ(RunToEnd({"wineserver", "-w"}, {"WINEPREFIX=" QUIRVANTOR_PREFIX}), 0);
  }

  void SetUp() override {
    desktop_ = std::make_unique<xsession::Desktop>(xsession::Desktop::Parts{});
    x_ = std::make_unique<XClient>(desktop_->display());
    pid_ = xsession::Spawn({QUIRVANTOR_SCRIPTS "/wine-run", QUIRVANTOR_PROGRAM},
                           xsession::EnvironmentWith({"DISPLAY=" + desktop_->display(),
                                                      "WINEPREFIX=" QUIRVANTOR_PREFIX, "LANG=C"}),
                           true);
    ASSERT_TRUE(WaitFor([&] { return (main_ = x_->findClient(kInstance)) != XCB_WINDOW_NONE; }))
        << "no window of the program";
    ASSERT_TRUE(still(clientArea(main_)));
  }

  void TearDown() override {
    // A program stopped partway through a fade by a test that failed there.
    if (pid_ > 0) kill(pid_, SIGCONT);
    if (pid_ > 0) xsession::Terminate(pid_, 2);
    x_.reset();
    desktop_.reset();
    RunToEnd({"wineserver", "-k"}, {"WINEPREFIX=" QUIRVANTOR_PREFIX});
  }

  QRect clientArea(xcb_window_t window) const { return {x_->clientOrigin(window), x_->clientSize(window)}; }
  void clickInto(xcb_window_t window, QPoint at) { x_->click(x_->clientOrigin(window) + at); }

  // A window of the program's that is not among these, or none.
  xcb_window_t newWindow(const std::vector<xcb_window_t>& known) const {
    for (const xcb_window_t window : x_->findClients(kInstance))
      if (std::find(known.begin(), known.end(), window) == known.end()) return window;
    return XCB_WINDOW_NONE;
  }

  // Until the area shows the same in five looks in a row.
  bool still(QRect area) const {
    std::uint64_t last = 0;
    int same = 0;
    return WaitFor([&] {
      const std::uint64_t now = x_->brightness(area);
      same = now == last ? same + 1 : 0;
      last = now;
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      return same >= 5;
    });
  }

  // The exit status once the program has ended, -1 while it runs on.
  int waitForEnd() {
    int status = 0;
    if (!WaitFor([&] { return waitpid(pid_, &status, WNOHANG) == pid_; })) return -1;
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  std::unique_ptr<xsession::Desktop> desktop_;
  std::unique_ptr<XClient> x_;
  pid_t pid_ = -1;
  xcb_window_t main_ = XCB_WINDOW_NONE;

  // Stops the program partway through the next fade of the window (of any
  // window, if none): the screen then comes to hold the level the fade had
  // reached, however late a busy compositor draws it. After an eighth of the
  // steps: far enough for a level of its own, and early enough that the
  // program is stopped long before its fade ends even when this test's
  // thread that counts the steps runs late on a busy machine.
  struct Partway {
    std::atomic<bool> stopped{false};
    std::atomic<int> seen{0};  // the steps the server has had so far
    std::unique_ptr<OpacityRecorder> steps;
  };
  void stopPartway(Partway& partway, xcb_window_t window = XCB_WINDOW_NONE) {
    const pid_t pid = pid_;
    partway.steps = std::make_unique<OpacityRecorder>(desktop_->display(), window, [pid, &partway](int count) {
      partway.seen = count;
      if (count != kFadeSteps / 8) return;
      kill(pid, SIGSTOP);
      partway.stopped = true;
    });
  }
  // The level of the area once the stopped program's fade is on the screen;
  // the program then goes on. Nothing if the fade never got that far. A
  // compositor starved of the processor may keep the screen as it was, and
  // still, for a while after the server has the step: the screen has to
  // leave the level the fade began at first.
  std::optional<std::uint64_t> levelPartway(Partway& partway, QRect area, std::uint64_t from) {
    if (!WaitFor([&] { return partway.stopped.load(); })) return std::nullopt;
    WaitFor([&] { return x_->brightness(area) != from; });
    still(area);
    const std::uint64_t level = x_->brightness(area);
    kill(pid_, SIGCONT);
    return level;
  }

  // Both dialogs shown and closed, then the exit sequence; the levels their
  // fades had reached partway, with the screen before and after.
  struct Fade {
    std::uint64_t from;
    std::optional<std::uint64_t> partway;
    std::uint64_t to;
  };
  void showDialogsThenExit() {
  for (const Dialog& each : kDialogs) {
    SCOPED_TRACE(each.name);
    // The middle of the main window's client area, which every dialog covers:
    // its title bar changes as the title blinks.
    const QRect main = clientArea(main_);
    const QRect area(main.center() - QPoint(40, 40), QSize(80, 80));
    const std::vector<xcb_window_t> known = x_->findClients(kInstance);
    const std::uint64_t before = x_->brightness(area);
    Partway fadeIn;
    stopPartway(fadeIn);
    clickInto(main_, each.opener);
    xcb_window_t shown = XCB_WINDOW_NONE;
    ASSERT_TRUE(WaitFor([&] { return (shown = newWindow(known)) != XCB_WINDOW_NONE; })) << "no dialog";
    const std::optional<std::uint64_t> partwayIn = levelPartway(fadeIn, area, before);
    // Mapped first at opacity 0: the fade starts once the dialog is active.
    // Its end once the server has had every step: a program kept off the
    // processor midway leaves a still screen too.
    ASSERT_TRUE(WaitFor([&] { return fadeIn.seen >= kFadeSteps && still(area) && x_->brightness(area) != before; }))
        << "the dialog stays unseen";
    const std::uint64_t full = x_->brightness(area);
    fadeIns_.push_back({before, partwayIn, full});

    const QRect over = x_->outerFrame(main_);
    const QRect frame = x_->outerFrame(shown);
    EXPECT_EQ(frame.x(), CentredStart(over.x(), over.width(), frame.width()));
    EXPECT_EQ(frame.y(), CentredStart(over.y(), over.height(), frame.height()));

    Partway fadeOut;
    stopPartway(fadeOut, shown);
    // The dialog's X window holds the frame that Wine draws around the client.
    const int border = (frame.width() - each.client.width()) / 2;
    clickInto(shown, each.close + QPoint(border, frame.height() - border - each.client.height()));
    const std::optional<std::uint64_t> partwayOut = levelPartway(fadeOut, area, full);
    // Wine leaves a hidden dialog's X window mapped below the main window:
    // what counts is that the screen shows the main window again.
    ASSERT_TRUE(WaitFor([&] { return still(area) && x_->brightness(area) == before; })) << "the dialog stays";
    EXPECT_GE(fadeOut.steps->stop(), kFadeSteps) << "fade-out";
    ExpectOnTheWay({full, partwayOut, before}, "fade-out");
  }

  Partway exitFade;
  stopPartway(exitFade, main_);
  const QRect area = clientArea(main_);
  const std::uint64_t shown = x_->brightness(area);
  clickInto(main_, kCloseButton);
  const std::optional<std::uint64_t> partway = levelPartway(exitFade, area, shown);
  EXPECT_EQ(waitForEnd(), 0) << "the exit sequence ends the process";
  EXPECT_GE(exitFade.steps->stop(), kFadeSteps) << "exit fade";
  // Ended, the program leaves the empty screen.
  still(area);
  ExpectOnTheWay({shown, partway, x_->brightness(area)}, "exit fade");
  }

  // Partway through, the screen lies strictly between where the fade began
  // and where it ended.
  static void ExpectOnTheWay(const Fade& fade, const char* which) {
    ASSERT_TRUE(fade.partway) << which << ": never got partway";
    EXPECT_GT(*fade.partway, std::min(fade.from, fade.to)) << which;
    EXPECT_LT(*fade.partway, std::max(fade.from, fade.to)) << which;
  }

  std::vector<Fade> fadeIns_;

};

TEST_F(ProgramOnTheScreen, DialogsAppearCentredAndFadeOutThenTheExitFadeEndsTheProcess) { showDialogsThenExit(); }

// How many colours an area of the screen shows: a painted button has its
// edges and its caption, an unpainted place one colour.
std::size_t Colours(const std::vector<std::uint8_t>& pixels) {
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
    colours.insert(pixels[i] | pixels[i + 1] << 8 | pixels[i + 2] << 16);
  return colours.size();
}

// Ticking the separate AGP dividers grows the divider dialog, and every
// control of the grown dialog is on the screen at once: the AGP group and
// the close button moved below it. Unticking puts the button back.
TEST_F(ProgramOnTheScreen, TheDividerDialogShowsEveryControlGrownAndShrunk) {
  const Dialog& divider = kDialogs[1];
  constexpr QPoint kSeparateAgp{32 + 8, 136 + 8};
  const auto clientOf = [&](xcb_window_t window, QSize client) {
    const QRect frame = x_->outerFrame(window);
    const int border = (frame.width() - client.width()) / 2;
    return QRect(frame.topLeft() + QPoint(border, frame.height() - border - client.height()), client);
  };
  // Where the close button stands in a client area of this height.
  const auto closeButton = [&](xcb_window_t window, int clientHeight, int top) {
    const QRect client = clientOf(window, {divider.client.width(), clientHeight});
    return QRect(client.topLeft() + QPoint(67, top), QSize(75, 25));
  };
  const std::vector<xcb_window_t> known = x_->findClients(kInstance);
  clickInto(main_, divider.opener);
  xcb_window_t shown = XCB_WINDOW_NONE;
  ASSERT_TRUE(WaitFor([&] { return (shown = newWindow(known)) != XCB_WINDOW_NONE; })) << "no dialog";
  ASSERT_TRUE(still(clientOf(shown, divider.client)));
  const int collapsedFrame = x_->outerFrame(shown).height();

  x_->click(clientOf(shown, divider.client).topLeft() + kSeparateAgp);
  ASSERT_TRUE(WaitFor([&] { return x_->outerFrame(shown).height() == collapsedFrame + 317 - 192; })) << "not grown";
  const QRect grownClose = closeButton(shown, 317, 288);
  ASSERT_TRUE(still(grownClose));
  EXPECT_GT(Colours(x_->image(grownClose)), 2u) << "the moved close button is not painted";
  const QRect agpGroup(clientOf(shown, {divider.client.width(), 317}).topLeft() + QPoint(8, 160), QSize(193, 121));
  EXPECT_GT(Colours(x_->image(agpGroup)), 2u) << "the AGP group is not painted";

  x_->click(clientOf(shown, {divider.client.width(), 317}).topLeft() + kSeparateAgp);
  ASSERT_TRUE(WaitFor([&] { return x_->outerFrame(shown).height() == collapsedFrame; })) << "not shrunk";
  const QRect shrunkClose = closeButton(shown, 192, 160);
  ASSERT_TRUE(still(shrunkClose));
  EXPECT_GT(Colours(x_->image(shrunkClose)), 2u) << "the close button back in place is not painted";
}

// A dialog's fade-in passes through the screen: it starts once the window
// manager has mapped the window and Wine has put its pixels on X, not while
// Win32 alone has shown it (a fade over a window without pixels on X shows
// nothing of the dialog partway).
TEST_F(ProgramOnTheScreen, DialogsFadeInOnTheScreen) {
  showDialogsThenExit();
  ASSERT_EQ(fadeIns_.size(), std::size(kDialogs));
  for (const Fade& fade : fadeIns_) ExpectOnTheWay(fade, "fade-in");
}

}  // namespace
