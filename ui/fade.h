#pragma once

class QWidget;

namespace ui {

// 256 opacity steps, each painted at once, with no events in between: the
// fade holds the program for its whole length, as a modal effect should.
void FadeIn(QWidget* window);
void FadeOut(QWidget* window);

}  // namespace ui
