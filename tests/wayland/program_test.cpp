// SPDX-License-Identifier: GPL-3.0-or-later
// The program itself on a Wayland session, started as a user starts it.
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include "../x11/x_client.h"
#include "session.h"
#include "tools/xsession/desktop.h"
#include "tools/xsession/launch.h"

namespace wltest {
namespace {

class WaylandSession : public ::testing::Test {
 protected:
  void TearDown() override {
    if (pid_ > 0) xsession::Terminate(pid_, 2);
  }

  // The program with what it writes to stderr in a file.
  void launch(std::vector<std::string> environment, const std::string& errors) {
    environment.push_back("XDG_RUNTIME_DIR=" + Compositor().runtimeDir());
    environment.push_back("WAYLAND_DISPLAY=" + Compositor().socket());
    environment.push_back("QT_QPA_PLATFORM");
    pid_ = xsession::Spawn({"sh", "-c", "exec \"$0\" 2>\"$1\"", QUIRVANTOR_PROGRAM, errors},
                           xsession::EnvironmentWith(environment), false);
  }

  pid_t pid_ = -1;
};

TEST_F(WaylandSession, AloneItRunsThereUnderItsDesktopId) {
  const std::string errors = Compositor().runtimeDir() + "/stderr";
  launch({"DISPLAY", "WAYLAND_DEBUG=client"}, errors);
  // The protocol log names what the program tells the compositor.
  const QByteArray announced = "set_app_id(\"org.example.Quirvantor\")";
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        QFile log(QString::fromStdString(errors));
        return log.open(QIODevice::ReadOnly) && log.readAll().contains(announced);
      },
      10000));
}

TEST_F(WaylandSession, WithAnXServerAtHandItTakesTheXServer) {
  const xsession::Desktop x({.windowManager = nullptr, .compositor = false});
  launch({"DISPLAY=" + x.display(), "XDG_SESSION_TYPE=wayland"}, "/dev/null");
  const x11test::XClient client(x.display());
  EXPECT_TRUE(QTest::qWaitFor([&] { return client.findClient("quirvantor") != XCB_WINDOW_NONE; }, 10000));
}

}  // namespace
}  // namespace wltest
