// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests on a real X server: every run starts its own Xvfb, a
// window manager (openbox, or the one named by --window-manager=) and
// xcompmgr on a private display, and ends them.
#include <QApplication>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "tools/xsession/desktop.h"

namespace x11test {

namespace {

std::unique_ptr<xsession::Desktop> desktop;
std::string windowManager = "openbox";

class DesktopEnvironment : public ::testing::Environment {
 public:
  DesktopEnvironment(int& argc, char** argv) : argc_(argc), argv_(argv) {}

  // Only when tests run, not when they are listed.
  void SetUp() override {
    desktop = std::make_unique<xsession::Desktop>(xsession::Desktop::Parts{.windowManager = windowManager.c_str()});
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
const std::string& WindowManager() { return windowManager; }

}  // namespace x11test

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  constexpr const char* kOption = "--window-manager=";
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], kOption, std::strlen(kOption)) != 0) continue;
    x11test::windowManager = argv[i] + std::strlen(kOption);
    for (int j = i; j < argc; ++j) argv[j] = argv[j + 1];
    --argc;
    --i;
  }
  ::testing::AddGlobalTestEnvironment(new x11test::DesktopEnvironment(argc, argv));
  return RUN_ALL_TESTS();
}
