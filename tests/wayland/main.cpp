// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on a headless Wayland compositor that each run starts and ends.
#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

#include "session.h"

namespace wltest {

namespace {

std::unique_ptr<xsession::Weston> compositor;
QStringList messages;

void Keep(QtMsgType, const QMessageLogContext&, const QString& message) { messages << message; }

class WaylandEnvironment : public ::testing::Environment {
 public:
  WaylandEnvironment(int& argc, char** argv) : argc_(argc), argv_(argv) {}

  // Only when tests run, not when they are listed.
  void SetUp() override {
    compositor = std::make_unique<xsession::Weston>();
    qputenv("XDG_RUNTIME_DIR", compositor->runtimeDir().c_str());
    qputenv("WAYLAND_DISPLAY", compositor->socket().c_str());
    qunsetenv("DISPLAY");
    qputenv("QT_QPA_PLATFORM", "wayland");
    qInstallMessageHandler(Keep);
    app_ = std::make_unique<QApplication>(argc_, argv_);
    QApplication::setStyle(QStringLiteral("Fusion"));
  }

  void TearDown() override {
    app_.reset();
    compositor.reset();
  }

 private:
  int& argc_;
  char** argv_;
  std::unique_ptr<QApplication> app_;
};

}  // namespace

const xsession::Weston& Compositor() { return *compositor; }
QStringList& Messages() { return messages; }

}  // namespace wltest

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new wltest::WaylandEnvironment(argc, argv));
  return RUN_ALL_TESTS();
}
