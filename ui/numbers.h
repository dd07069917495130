// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include "numtext/reading.h"

class QWidget;

namespace ui {

// True when the system's decimal mark is "," and the German texts are in
// force; false when the program starts and set only by the start-up step.
extern bool DecimalComma;

// How the windows read a number text at this moment: with DecimalComma and
// the system's mark in force, the separator warning shown over the window.
numtext::Reading ReadingOver(QWidget* window);

// Field texts to numbers and back.
double Number(const QString& text, QWidget* window);
QString Text(double value);

}  // namespace ui
