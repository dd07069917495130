// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/system_locale.h"

#include <QLocale>

#include "numtext/reading.h"

namespace ui {

namespace {
// Holds one decimal mark for the whole program: it starts as '.', and UseSystemDecimalMark, which
// the locale reading also goes through, replaces it.
char systemMark = '.';
}

void ReadSystemDecimalMark() { UseSystemDecimalMark(QLocale::system().decimalPoint().toUtf8().toStdString()); }

char SystemDecimalMark() { return systemMark; }

void UseSystemDecimalMark(std::string_view localeMark) { systemMark = numtext::SystemMarkOf(localeMark); }

}  // namespace ui
