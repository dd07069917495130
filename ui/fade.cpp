// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fade.h"

#include <QGuiApplication>
#include <QWidget>

namespace ui {

// Scales a 0 to 255 fade step to window opacity (51 gives 0.2) and repaints without waiting for
// the event loop.
void SetOpacity(QWidget* window, double opacity) {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) window->setWindowOpacity(opacity);
}

void ShowOpacity(QWidget* window, int alpha) {
  SetOpacity(window, alpha / 255.0);
  window->repaint();
}

}  // namespace ui
