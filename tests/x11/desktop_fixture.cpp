#include "desktop_fixture.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTest>

namespace x11test {

void OnTheDesktop::startActive(const char* decimalMark) {
  start(decimalMark);
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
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
  std::uint64_t last = x().brightness(area);
  int same = 0;
  return QTest::qWaitFor(
      [&] {
        const std::uint64_t now = x().brightness(area);
        same = now == last ? same + 1 : 0;
        last = now;
        return same >= 2;
      },
      3000);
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
