// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fade.h"

#include <QGuiApplication>
#include <QWidget>

namespace ui {

namespace {
void SetAlpha(QWidget* window, int alpha) {
  SetOpacity(window, alpha / 255.0);
  window->repaint();
}
}  // namespace

void SetOpacity(QWidget* window, double opacity) {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) window->setWindowOpacity(opacity);
}

void FadeIn(QWidget* window) {
  for (int alpha = 0; alpha <= 255; ++alpha) SetAlpha(window, alpha);
}

void FadeOut(QWidget* window) {
  for (int alpha = 255; alpha >= 0; --alpha) SetAlpha(window, alpha);
}

}  // namespace ui
