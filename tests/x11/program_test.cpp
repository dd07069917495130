// SPDX-License-Identifier: GPL-3.0-or-later
// The program itself, started as a user starts it, on the test's X server.
#include <QIcon>
#include <QProcess>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "desktop_fixture.h"
#include "recorder.h"
#include "tools/xsession/desktop.h"
#include "tools/xsession/launch.h"
#include "tools/xsession/session_bus.h"

namespace x11test {
namespace {

class RunningProgram : public ::testing::Test {
 protected:
  void TearDown() override {
    if (pid_ > 0) xsession::Terminate(pid_, 2);
  }

  // From now on the program runs on a desktop of this test's own.
  void useOwnDesktop(xsession::Desktop::Parts parts) {
    own_ = std::make_unique<xsession::Desktop>(parts);
    display_ = own_->display();
    x_ = std::make_unique<XClient>(display_);
  }

  // Starts the program and waits until its window is on the screen and has
  // the keyboard.
  xcb_window_t launch(std::vector<std::string> args = {}, std::vector<std::string> environment = {}) {
    args.insert(args.begin(), QUIRVANTOR_PROGRAM);
    environment.insert(environment.end(), {"DISPLAY=" + display_, "QT_QPA_PLATFORM", "LANG=C"});
    pid_ = xsession::Spawn(args, xsession::EnvironmentWith(environment), true);
    xcb_window_t window = XCB_WINDOW_NONE;
    const bool up = QTest::qWaitFor(
        [&] {
          window = x().findClient("quirvantor");
          return window != XCB_WINDOW_NONE && x().focusWindow() == window;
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

  // The area once two looks in a row agree: a paint may still be on its way.
  std::vector<std::uint8_t> stillImage(QRect area) {
    std::vector<std::uint8_t> before = x().image(area);
    const bool still = QTest::qWaitFor(
        [&] {
          std::vector<std::uint8_t> now = x().image(area);
          const bool same = now == before;
          before = std::move(now);
          return same;
        },
        3000);
    EXPECT_TRUE(still);
    return before;
  }

  XClient& x() { return *x_; }

  void end() {
    xsession::Terminate(pid_, 2);
    pid_ = -1;
  }

  std::string display_ = Display();
  std::unique_ptr<xsession::Desktop> own_;
  std::unique_ptr<XClient> x_ = std::make_unique<XClient>(display_);
  pid_t pid_ = -1;
};

TEST_F(RunningProgram, ACloseRequestOverABadFieldEndsItWithStatusZero) {
  const xcb_window_t window = launch();
  ASSERT_NE(window, XCB_WINDOW_NONE);
  // EDITcfm of the "CFM <--> m³/h" group: click into it, type "abc" and wait
  // until the letters are on the screen, as a user would before closing.
  const QPoint origin = x().clientOrigin(window);
  const QRect field(origin + QPoint(16, 104), QSize(49, 21));
  const QRect partner(origin + QPoint(136 + 24, 104 + 10), QSize(1, 1));  // EDITmmmh
  x().click(field.center());
  // The click has been handled once the partner turned black.
  ASSERT_TRUE(QTest::qWaitFor([&] { return x().brightness(partner) == 0; }, 5000));
  const std::vector<std::uint8_t> empty = stillImage(field);
  for (const std::uint32_t letter : {'a', 'b', 'c'}) x().key(letter);
  ASSERT_TRUE(QTest::qWaitFor([&] { return stillImage(field) != empty; }, 5000));
  x().sendCloseRequest(window);
  // An error box would hold the exit sequence until someone answered it.
  EXPECT_EQ(waitForEnd(10000), 0);
}

TEST_F(RunningProgram, ItReadsNoCommandLine) {
  // The lower half of the window: the "CPU" group and the buttons, no text cursor.
  const auto lowerHalf = [&](xcb_window_t window) {
    const QRect area(x().clientOrigin(window) + QPoint(0, 224), QSize(297, 205));
    // Drawn once it is more than the one colour of an empty area.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          const std::vector<std::uint8_t> pixels = x().image(area);
          for (std::size_t i = 4; i + 3 < pixels.size(); i += 4)
            if (!std::equal(pixels.begin() + i, pixels.begin() + i + 3, pixels.begin())) return true;
          return false;
        },
        5000));
    return stillImage(area);
  };
  const xcb_window_t plain = launch();
  ASSERT_NE(plain, XCB_WINDOW_NONE);
  const std::vector<std::uint8_t> expected = lowerHalf(plain);
  end();
  ASSERT_TRUE(QTest::qWaitFor([&] { return x().findClient("quirvantor") == XCB_WINDOW_NONE; }, 5000));

  // Qt would mirror the window, take another WM_CLASS and run without a display.
  const xcb_window_t withOptions = launch({"-reverse", "-name", "other", "-platform", "offscreen"});
  ASSERT_NE(withOptions, XCB_WINDOW_NONE);
  EXPECT_EQ(lowerHalf(withOptions), expected);
}

TEST_F(RunningProgram, WithoutAWindowManagerADialogStillFadesIn) {
  useOwnDesktop({.windowManager = nullptr, .compositor = true});
  const xcb_window_t window = launch();
  ASSERT_NE(window, XCB_WINDOW_NONE);
  const QPoint origin = x().clientOrigin(window);
  const QRect area(origin, QSize(297, 429));
  stillImage(area);
  BrightnessRecorder recorder(display_, area);
  OpacityRecorder steps(display_);
  x().click(origin + QPoint(8 + 232 + 21, 224 + 48 + 8));  // "Divider"
  // The fade is over once the dialog is opaque and the compositor has drawn it.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const std::vector<xcb_window_t> windows = x().findClients("quirvantor");
        return windows.size() == 2 && !x().translucent(windows[0]) && !x().translucent(windows[1]);
      },
      5000));
  // Every step but the first reaches the compositor while the dialog is
  // mapped; the screen shows as many as the compositor gets to draw.
  EXPECT_GE(steps.stop(), 255);
  stillImage(area);
  EXPECT_GE(DistinctLevels(recorder.stop()), 3u);
}

TEST_F(RunningProgram, ItsWindowIconIsTheProgramsOwn) {
  useOwnDesktop({.windowManager = nullptr, .compositor = false});  // nothing else writes the icon
  const xcb_window_t window = launch();
  ASSERT_NE(window, XCB_WINDOW_NONE);
  // Width, height, then that many ARGB pixels, for each size.
  const std::vector<std::uint32_t> icons = x().property32(window, "_NET_WM_ICON");
  // Drawn here from the icon theme's SVG: the program carries it drawn.
  const QIcon expected(QStringLiteral(QUIRVANTOR_ICON_SVG));
  ASSERT_FALSE(expected.isNull());
  int sizes = 0;
  for (std::size_t at = 0; at + 2 <= icons.size();) {
    const int width = static_cast<int>(icons[at]);
    const int height = static_cast<int>(icons[at + 1]);
    at += 2;
    ASSERT_LE(at + static_cast<std::size_t>(width * height), icons.size());
    const QImage drawn =
        expected.pixmap(QSize(width, height)).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(drawn.size(), QSize(width, height));
    int opaque = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x, ++at) {
        ASSERT_EQ(icons[at], drawn.pixel(x, y)) << width << "x" << height << " at " << x << "," << y;
        opaque += qAlpha(icons[at]) == 255;
      }
    }
    EXPECT_GT(opaque, width * height / 3);  // the processor, not an empty square
    ++sizes;
  }
  EXPECT_EQ(sizes, 4);  // 16, 32, 64 and 128 pixels
}

TEST_F(RunningProgram, ItStartsOnOneXConnectionWithoutSvgOrImageFormatPlugins) {
  useOwnDesktop({.windowManager = nullptr, .compositor = false});
  const std::string log = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                          "/quirvantor-connections-" + std::to_string(getpid());
  std::remove(log.c_str());
  const char* asan = std::getenv("ASAN_OPTIONS");
  // The sanitizers' runtime would want to come first of the preloaded libraries.
  const xcb_window_t window = launch({}, {"LD_PRELOAD=" QUIRVANTOR_CONNECT_LOG, "QUIRVANTOR_CONNECT_LOG=" + log,
                                          std::string("ASAN_OPTIONS=") + (asan ? asan : "") +
                                              ":verify_asan_link_order=0"});
  ASSERT_NE(window, XCB_WINDOW_NONE);
  // Drawn: the group frames' picture is read by then.
  const QRect area(x().clientOrigin(window), QSize(297, 429));
  stillImage(area);
  std::ifstream mapsFile("/proc/" + std::to_string(pid_) + "/maps");
  std::set<std::string> mapped;
  for (std::string line; std::getline(mapsFile, line);)
    if (const std::size_t at = line.find('/'); at != std::string::npos) mapped.insert(line.substr(at));
  EXPECT_TRUE(std::any_of(mapped.begin(), mapped.end(),
                          [](const std::string& path) { return path.find("/platforms/libqxcb") != std::string::npos; }))
      << "the maps were read";
  for (const std::string& path : mapped) {
    EXPECT_EQ(path.find("libQt6Svg"), std::string::npos) << path;
    EXPECT_EQ(path.find("/imageformats/"), std::string::npos) << path;
    EXPECT_EQ(path.find("/iconengines/"), std::string::npos) << path;
  }
  std::ifstream connections(log);
  std::vector<std::string> lines;
  for (std::string line; std::getline(connections, line);) lines.push_back(line);
  std::remove(log.c_str());
  EXPECT_EQ(lines.size(), 1u) << "connections to X servers";
}

TEST_F(RunningProgram, AScreenReaderFindsTheMainWindowAsAFrameNamedByItsCaption) {
  // A session bus of the test's own, on which the accessibility bus starts
  // when the program asks for it; no X server is named to either.
  const xsession::SessionBus bus(5);
  const std::string& address = bus.address();
  const xcb_window_t window =
      launch({}, {"DBUS_SESSION_BUS_ADDRESS=" + address, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"});
  QProcess reader;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromStdString(address));
  reader.setProcessEnvironment(environment);
  reader.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(QUIRVANTOR_ATSPI_TREE), QStringLiteral("quirvantor")});
  const bool read = reader.waitForFinished(20000);
  const QString tree = QString::fromUtf8(reader.readAllStandardOutput());
  const QString errors = QString::fromUtf8(reader.readAllStandardError());
  ASSERT_NE(window, XCB_WINDOW_NONE);
  ASSERT_TRUE(read && reader.exitCode() == 0) << errors.toStdString();
  // role, name, the controls with names under it; the title may be pushed by its blink.
  const QStringList fields = tree.split(u'\n').first().split(u'\t');
  ASSERT_EQ(fields.size(), 3) << tree.toStdString();
  EXPECT_EQ(fields[0], QStringLiteral("frame"));
  EXPECT_EQ(fields[1], QStringLiteral("Vorelix"));
  EXPECT_GE(fields[2].toInt(), 20) << "named buttons, fields and lists";
}

TEST_F(RunningProgram, AtFractionalScalesTheDividerDialogChangesOnlyItsHeight) {
  // Room for the scaled windows: openbox moves a window that grows past the
  // bottom of the screen.
  useOwnDesktop({.screen = "1920x1440x24"});
  for (const char* factor : {"1.5", "1.25"}) {
    SCOPED_TRACE(factor);
    const double scale = std::stod(factor);
    const auto device = [&](QPoint logical) { return logical * scale; };
    const xcb_window_t window = launch({}, {std::string("QT_SCALE_FACTOR=") + factor});
    ASSERT_NE(window, XCB_WINDOW_NONE);
    x().click(x().clientOrigin(window) + device({8 + 232 + 21, 224 + 48 + 8}));  // "Divider"
    xcb_window_t dialog = XCB_WINDOW_NONE;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          dialog = x().focusWindow();
          return dialog != window && dialog != XCB_WINDOW_NONE && !x().translucent(dialog);
        },
        5000));
    const QRect opened = x().outerFrame(dialog);
    const QPoint tick = x().clientOrigin(dialog) + device({32 + 8, 136 + 8});  // CBOXteiler
    for (const bool expanding : {true, false}) {
      const QRect before = x().outerFrame(dialog);
      x().click(tick);
      ASSERT_TRUE(QTest::qWaitFor([&] { return x().outerFrame(dialog).height() != before.height(); }, 5000))
          << "expanding " << expanding;
      const QRect after = x().outerFrame(dialog);
      EXPECT_EQ(after.topLeft(), before.topLeft()) << "expanding " << expanding;
      EXPECT_EQ(after.width(), before.width()) << "expanding " << expanding;
    }
    EXPECT_EQ(x().outerFrame(dialog).topLeft(), opened.topLeft());
    end();
    ASSERT_TRUE(QTest::qWaitFor([&] { return x().findClient("quirvantor") == XCB_WINDOW_NONE; }, 5000));
  }
}

}  // namespace
}  // namespace x11test
