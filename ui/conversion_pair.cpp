// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/conversion_pair.h"

#include <QGuiApplication>
#include <QPalette>
#include <utility>

#include "ui/edit.h"
#include "ui/numbers.h"

namespace ui {

ConversionPair::ConversionPair(QWidget* window, Edit* a, Edit* b, Convert aToB, Convert bToA)
    : window_(window), a_(a), b_(b), aToB_(std::move(aToB)), bToA_(std::move(bToA)) {}

Edit* ConversionPair::partner(Edit* field) const { return field == a_ ? b_ : a_; }

void ConversionPair::click(Edit* field) {
  Edit* output = partner(field);
  field->setColours(QGuiApplication::palette().color(QPalette::Active, QPalette::Base), Qt::black);
  output->setTypingLimit(Edit::kNoLimit);
  output->setColours(Qt::black, QColor(128, 128, 128));
  field->clear();
  output->clear();
}

void ConversionPair::leave(Edit* field) {
  const QString text = field->text();
  if (text.isEmpty() || text == kBelowRange) return;
  const Convert& convert = field == a_ ? aToB_ : bToA_;
  partner(field)->setProgramText(convert(Number(text, window_)));
}

}  // namespace ui
