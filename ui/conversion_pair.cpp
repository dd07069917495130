// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/conversion_pair.h"

#include <QGuiApplication>
#include <QPalette>

#include "ui/edit.h"

namespace ui {

// Recolours and empties both fields but leaves the input's typing limit alone: a former output
// stays unlimited until a caller sets one.
void TakeInputRole(Edit* input, Edit* output) {
  input->setColours(QGuiApplication::palette().color(QPalette::Active, QPalette::Base), Qt::black);
  output->setTypingLimit(Edit::kNoLimit);
  output->setColours(Qt::black, QColor(128, 128, 128));
  input->clear();
  output->clear();
}

}  // namespace ui
