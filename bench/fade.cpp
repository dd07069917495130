// SPDX-License-Identifier: GPL-3.0-or-later
// How long the main window's fades hold the program, on a real X server:
//   DISPLAY=:N bench_fade [ROUNDS]
// Each fade is 256 repaints with no events in between, so its length is what
// the user waits at the end of the program and at every dialog.
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <xcb/xcb.h>

#include "behaviour/fade.h"
#include "locale/system_mark.h"
#include "ui/windows.h"

namespace {

using Clock = std::chrono::steady_clock;

// Qt only queues its drawing requests; the fade is over for the user once the
// server has carried them out.
void WaitForServer() {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11->connection();
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

double TimeMs(void (*fade)(behaviour::WindowView&), behaviour::WindowView& window) {
  const Clock::time_point start = Clock::now();
  fade(window);
  WaitForServer();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Print(const char* name, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  const std::size_t middle = ms.size() / 2;
  const double median = ms.size() % 2 ? ms[middle] : (ms[middle - 1] + ms[middle]) / 2;
  std::printf("%-8s %3zu  %8.1f  %8.1f  %8.1f  %9.1f\n", name, ms.size(), median, ms.front(), ms.back(),
              median * 1000 / 256);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (!qApp->nativeInterface<QNativeInterface::QX11Application>()) {
    std::fprintf(stderr, "bench_fade: needs an X server (DISPLAY, platform xcb)\n");
    return 1;
  }
  QApplication::setStyle(QStringLiteral("Fusion"));
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

  ui::Windows windows(locale::SystemDecimalMark);
  ui::TFRMquirvantor& window = windows.main;
  window.setExitAction([] {});
  window.show();
  if (!QTest::qWaitForWindowExposed(&window, 5000)) {
    std::fprintf(stderr, "bench_fade: the main window was not exposed within 5 s\n");
    return 1;
  }
  QApplication::processEvents();  // the start-up step

  std::vector<double> out, in;
  for (int i = 0; i < rounds; ++i) {
    out.push_back(TimeMs(behaviour::FadeOut, window.view()));
    in.push_back(TimeMs(behaviour::FadeIn, window.view()));
    QApplication::processEvents();
  }
  std::printf("Fades of the main window (256 steps, X server %s)\n", qgetenv("DISPLAY").constData());
  std::printf("%-8s %3s  %8s  %8s  %8s  %9s\n", "fade", "n", "ms med", "min", "max", "µs/step");
  Print("FadeOut", out);
  Print("FadeIn", in);
  return 0;
}
