#include "ui/fade.h"

#include <QWidget>

namespace ui {

namespace {
void SetAlpha(QWidget* window, int alpha) {
  window->setWindowOpacity(alpha / 255.0);
  window->repaint();
}
}  // namespace

void FadeIn(QWidget* window) {
  for (int alpha = 0; alpha <= 255; ++alpha) SetAlpha(window, alpha);
}

void FadeOut(QWidget* window) {
  for (int alpha = 255; alpha >= 0; --alpha) SetAlpha(window, alpha);
}

}  // namespace ui
