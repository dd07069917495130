// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_fixture.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <xcb/xcb.h>

namespace x11test {

namespace {

// Counts the window-management events the program handles, in their order
// with the marks.
class EventWatch : public QAbstractNativeEventFilter {
 public:
  explicit EventWatch(XClient& x)
      : mark_(x.markAtom()),
        managed_{x.atom("WM_STATE"), x.atom("_NET_WM_STATE"), x.atom("_NET_ACTIVE_WINDOW")} {
    qApp->installNativeEventFilter(this);
  }
  ~EventWatch() override { qApp->removeNativeEventFilter(this); }

  bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
      case XCB_FOCUS_IN:
      case XCB_FOCUS_OUT:
      case XCB_MAP_NOTIFY:
      case XCB_UNMAP_NOTIFY:
      case XCB_CONFIGURE_NOTIFY:
        ++changes;
        break;
      case XCB_PROPERTY_NOTIFY: {
        const xcb_atom_t atom = reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom;
        if (atom == mark_) ++marks;
        if (std::find(std::begin(managed_), std::end(managed_), atom) != std::end(managed_)) ++changes;
        break;
      }
    }
    return false;
  }

  int changes = 0;
  int marks = 0;

 private:
  xcb_atom_t mark_;
  xcb_atom_t managed_[3];
};

}  // namespace

void SyncProgram() {
  xcb_connection_t* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

void OnTheDesktop::startActive(const char* decimalMark) {
  start(decimalMark);
  if (!QTest::qWaitForWindowActive(main, uitest::kStartTimeoutMs))
    uitest::EndTest("the main window did not become active within " + std::to_string(uitest::kStartTimeoutMs) +
                    " ms");
}

bool OnTheDesktop::settle() {
  // Each round: the window manager has handled everything sent before, then
  // the program has handled every event before the mark and its requests have
  // reached the server. What the window manager does about those requests
  // shows in the next round; a round with no changes ends the wait.
  EventWatch watch(x());
  for (int round = 0; round < 6; ++round) {
    x().askWindowManager();
    if (!QTest::qWaitFor([&] { return x().windowManagerAnswered(); }, 5000)) return false;
    const int marks = watch.marks;
    x().mark(WindowOf(main));
    if (!QTest::qWaitFor([&] { return watch.marks > marks; }, 5000)) return false;
    SyncProgram();
    if (round > 0 && watch.changes == 0) return true;
    watch.changes = 0;
  }
  return false;
}

XClient& OnTheDesktop::x() {
  if (!x_) x_ = std::make_unique<XClient>(Display());
  return *x_;
}

QRect OnTheDesktop::frame(const QWidget* window) { return x().outerFrame(WindowOf(window)); }

QPoint OnTheDesktop::centre(const QWidget* control) {
  const QWidget* window = control->window();
  return x().clientOrigin(WindowOf(window)) + control->mapTo(window, control->rect().center());
}

void OnTheDesktop::clickOn(const char* control) { x().click(centre(find(control))); }

bool OnTheDesktop::waitUntilStill(QRect area) {
  // Three samples in a row are not enough: KWin draws at most once a
  // refresh, and a loaded machine has it draw its next frame tens of
  // milliseconds after the change, while the samples stay the same.
  constexpr qint64 kStillMs = 250;
  std::uint64_t last = x().brightness(area);
  QElapsedTimer same;
  same.start();
  return QTest::qWaitFor(
      [&] {
        const std::uint64_t now = x().brightness(area);
        if (now != last) same.restart();
        last = now;
        return same.elapsed() >= kStillMs;
      },
      5000);
}

Script& Script::then(const char* what, std::function<bool()> ready, std::function<void()> action) {
  steps_.push_back({what, std::move(ready), std::move(action)});
  return *this;
}

void Script::poll() {
  if (next_ < steps_.size() && steps_[next_].ready()) {
    const Step& step = steps_[next_++];  // counted first: the action may open a modal loop
    if (step.action) step.action();
  }
}

bool Script::run(int timeoutMs) {
  const QDeadlineTimer deadline(timeoutMs);
  QObject::connect(&timer_, &QTimer::timeout, [this, deadline] {
    if (!deadline.hasExpired()) return poll();
    if (failure_.empty() && next_ < steps_.size()) failure_ = std::string("timed out at: ") + steps_[next_].what;
    next_ = steps_.size();
    if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) modal->done(0);
  });
  timer_.start(5);
  const bool ended = QTest::qWaitFor(
      [this] { return next_ == steps_.size() && !QApplication::activeModalWidget(); }, timeoutMs + 5000);
  if (!ended && failure_.empty()) failure_ = "a modal window stayed open";
  timer_.stop();
  return failure_.empty() && next_ == steps_.size();
}

xcb_window_t WindowOf(const QWidget* window) { return static_cast<xcb_window_t>(window->winId()); }

int CentredStart(int mainStart, int mainLength, int dialogLength) {
  const int twice = 2 * mainStart + mainLength - dialogLength;
  if (twice % 2 == 0) return twice / 2;
  const int down = (twice - 1) / 2;  // twice is odd: the tie goes to the even neighbour
  return down % 2 == 0 ? down : down + 1;
}

}  // namespace x11test
