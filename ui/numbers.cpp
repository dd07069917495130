// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/numbers.h"

#include "numtext/number_to_text.h"
#include "numtext/text_to_number.h"
#include "ui/guard.h"
#include "ui/system_locale.h"

namespace ui {

// Converts field texts to numbers and back under one shared flag, read afresh at each call.
bool DecimalComma = false;

numtext::Reading ReadingOver(QWidget* window) {
  // The lambda keeps the bare window pointer, so the Reading must not warn after the window is
  // gone.
  return {DecimalComma, SystemDecimalMark(), [window](std::string_view message) { ShowPlainMessage(window, message); }};
}

double Number(const QString& text, QWidget* window) {
  const QByteArray utf8 = text.toUtf8();
  return numtext::TextToNumber({utf8.constData(), static_cast<std::size_t>(utf8.size())}, ReadingOver(window));
}

QString Text(double value) { return QString::fromStdString(numtext::NumberToText(value, DecimalComma)); }

}  // namespace ui
