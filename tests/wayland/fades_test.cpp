// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPushButton>
#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "../ui/fixture.h"
#include "session.h"

namespace wltest {
namespace {

class OnWayland : public uitest::Program {};

// A headless compositor has no keyboard, so nothing ever becomes active: the
// dialog is closed once it is on the screen, from a timer of the test's.
TEST_F(OnWayland, FadesKeepTheirStepsAndAskForNoOpacity) {
  start(".");
  Messages().clear();
  bool shown = false;
  const QDeadlineTimer deadline(5000);
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (teiler->isVisible() && teiler->windowHandle()->isExposed()) {
      shown = true;
      teiler->behaviour().Click("BTNteiler");
    } else if (deadline.hasExpired()) {
      teiler->done(0);
    }
  });
  poll.start(5);
  click("BTNteiler");
  poll.stop();
  EXPECT_TRUE(shown);
  EXPECT_FALSE(teiler->isVisible());
  click("BTNbeenden");
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(main->windowTitle(), QStringLiteral("BYE BYE!"));
  for (const QString& message : Messages())
    EXPECT_FALSE(message.contains(QLatin1String("opacity"))) << message.toStdString();
}

}  // namespace
}  // namespace wltest
