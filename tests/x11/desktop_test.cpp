// SPDX-License-Identifier: GPL-3.0-or-later
// The private desktop itself, which every other test of a run stands on: run
// first, alone, so that a server, window manager or compositor that cannot
// start fails one test at once, with the reason, and the tests of the
// windows are not run, instead of each failing after its own wait.
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include "desktop_fixture.h"

namespace x11test {
namespace {

bool Owned(const XClient& x, const char* selection) {
  xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
      x.connection(), xcb_get_selection_owner(x.connection(), x.atom(selection)), nullptr);
  const bool owned = reply && reply->owner != XCB_WINDOW_NONE;
  std::free(reply);
  return owned;
}

TEST(Desktop, ItsWindowManagerAndCompositorHaveTakenOverAndAnswer) {
  XClient x(Display());
  EXPECT_TRUE(Owned(x, "WM_S0")) << WindowManager() << " holds no WM_S0";
  EXPECT_TRUE(Owned(x, "_NET_WM_CM_S0")) << "no compositor holds _NET_WM_CM_S0";
  x.askWindowManager();
  EXPECT_TRUE(QTest::qWaitFor([&] { return x.windowManagerAnswered(); }, 5000))
      << WindowManager() << " carried out no request within 5 s";
}

}  // namespace
}  // namespace x11test
