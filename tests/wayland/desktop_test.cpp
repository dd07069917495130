// SPDX-License-Identifier: GPL-3.0-or-later
// The compositor itself, which every other test of a run stands on: run
// first, alone, so that a weston that cannot start or show a window fails
// one test at once, with the reason, and the tests of the windows are not run.
#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace wltest {
namespace {

TEST(Desktop, QtShowsAWindowOnTheCompositor) {
  EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
  QWindow window;
  window.resize(40, 30);
  window.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, 5000)) << "weston showed no window within 5 s";
}

}  // namespace
}  // namespace wltest
