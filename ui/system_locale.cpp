#include "ui/system_locale.h"

#include <QLocale>

#include "numtext/decimal_comma.h"

namespace ui {

void ReadSystemDecimalMark() {
  numtext::SetSystemDecimalMark(QLocale::system().decimalPoint().toUtf8().toStdString());
}

}  // namespace ui
