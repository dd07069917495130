// SPDX-License-Identifier: GPL-3.0-or-later
#include "locale/system_mark.h"

#include <QLocale>

#include "numtext/reading.h"

namespace locale {

// Hands Qt's current system decimal point to SystemMarkOf as UTF-8, without caching it.
char SystemDecimalMark() { return numtext::SystemMarkOf(QLocale::system().decimalPoint().toUtf8().toStdString()); }

}  // namespace locale
