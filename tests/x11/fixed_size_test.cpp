// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPushButton>
#include <QTest>

#include "desktop_fixture.h"

namespace x11test {
namespace {

class FixedSize : public OnTheDesktop {};

// Some window managers maximise a window of fixed size or fill the screen with
// it all the same, on a key or a menu entry of their own or on a taskbar's
// request: the windows put themselves back at once.
TEST_F(FixedSize, MaximisedOrFullScreenTheWindowsKeepTheirPlaceAndSize) {
  startActive();
  struct Request {
    const char* first;
    const char* second;
  };
  const Request requests[] = {{"_NET_WM_STATE_FULLSCREEN", nullptr},
                              {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}};
  const auto expectKept = [&](QWidget* window) {
    const xcb_window_t id = WindowOf(window);
    const QRect placed = frame(window);
    for (const Request& request : requests) {
      SCOPED_TRACE(request.first);
      x().requestState(id, request.first, request.second);
      // Answered in turn: the window manager has carried out the request.
      x().askWindowManager();
      ASSERT_TRUE(QTest::qWaitFor([&] { return x().windowManagerAnswered(); }, 5000));
      EXPECT_TRUE(QTest::qWaitFor([&] { return frame(window) == placed && !x().hasState(id, request.first); }, 5000))
          << "frame " << frame(window).width() << "x" << frame(window).height() << ", placed "
          << placed.width() << "x" << placed.height();
      ASSERT_TRUE(settle());
      EXPECT_EQ(frame(window), placed);
      EXPECT_EQ(x().clientSize(id), window->size());
    }
  };
  SCOPED_TRACE(WindowManager());
  expectKept(main);
  whileShown(teiler, [&] {
    expectKept(teiler);
    QTest::mouseClick(teiler->findChild<QPushButton*>(QStringLiteral("BTNteiler")), Qt::LeftButton);
  });
  click("BTNteiler");
  EXPECT_FALSE(teiler->isVisible());
}

}  // namespace
}  // namespace x11test
