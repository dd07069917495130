// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests on a real X server: every run starts its own Xvfb, openbox
// and xcompmgr on a private display, and ends them.
#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

#include "tools/xsession/desktop.h"

namespace x11test {

namespace {

std::unique_ptr<xsession::Desktop> desktop;

class DesktopEnvironment : public ::testing::Environment {
 public:
  DesktopEnvironment(int& argc, char** argv) : argc_(argc), argv_(argv) {}

  // Only when tests run, not when they are listed.
  void SetUp() override {
    desktop = std::make_unique<xsession::Desktop>(xsession::Desktop::Parts{});
    qputenv("DISPLAY", desktop->display().c_str());
    qputenv("QT_QPA_PLATFORM", "xcb");
    app_ = std::make_unique<QApplication>(argc_, argv_);
    QApplication::setStyle(QStringLiteral("Fusion"));
    // A blinking text cursor would change the screen the tests sample.
    QApplication::setCursorFlashTime(0);
  }

  void TearDown() override {
    app_.reset();
    desktop.reset();
  }

 private:
  int& argc_;
  char** argv_;
  std::unique_ptr<QApplication> app_;
};

}  // namespace

const std::string& Display() { return desktop->display(); }

}  // namespace x11test

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new x11test::DesktopEnvironment(argc, argv));
  return RUN_ALL_TESTS();
}
