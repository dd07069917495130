#pragma once
#include <QString>

namespace ui {

// Field texts to numbers and back, with the program-wide decimal-comma flag.
double Number(const QString& text);
QString Text(double value);

}  // namespace ui
