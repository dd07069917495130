// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../ui/fixture.h"
#include "x_client.h"

namespace x11test {

// The display of the private desktop that main() started for this run.
const std::string& Display();
// The window manager's program on it: openbox unless the run names another.
const std::string& WindowManager();

// The program's windows in this process, on a real X server under a window
// manager and a compositor; the test types and clicks through the server.
class OnTheDesktop : public uitest::Program {
 protected:
  // Starts the windows and waits until the main window is active; ends the
  // test when it does not become so in time.
  void startActive(const char* decimalMark = ".");

  XClient& x();
  // The window's outer frame on the screen, as the window manager drew it.
  QRect frame(const QWidget* window);
  // The centre of a control, on the screen.
  QPoint centre(const QWidget* control);
  void clickOn(const char* control);
  // Until the window manager and these windows have answered everything that
  // was sent so far, and the answers caused no more window changes: the
  // window manager's focus moves and Qt's handing of the focus on to a modal
  // window otherwise cross what the test sends next.
  bool settle();
  // Until the area has shown the same for a quarter of a second, sampled as
  // the event loop runs; false when it still changes after five seconds.
  bool waitUntilStill(QRect area);

 private:

  std::unique_ptr<XClient> x_;
};

// Steps that wait for the screen and then act, run from a timer: they go on
// inside the modal loops of message boxes and dialogs that a step opens,
// where a test body would wait for the loop to end.
class Script {
 public:
  Script& then(const char* what, std::function<bool()> ready, std::function<void()> action = {});
  // True once every step ran; after timeoutMs the script closes whatever modal
  // window is still open and fails, naming the step it waited for.
  bool run(int timeoutMs = 15000);
  const std::string& failure() const { return failure_; }

 private:
  struct Step {
    const char* what;
    std::function<bool()> ready;
    std::function<void()> action;
  };
  void poll();

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  std::string failure_;
  QTimer timer_;
};

// A round trip on the program's own connection: the server has then carried
// out every request the program sent before.
void SyncProgram();

// The X window of a top-level widget.
xcb_window_t WindowOf(const QWidget* window);

// Round(start + (mainLength - dialogLength) / 2) with ties to even, in integers.
int CentredStart(int mainStart, int mainLength, int dialogLength);

}  // namespace x11test
