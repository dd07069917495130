#include "ui/numbers.h"

#include "numtext/decimal_comma.h"
#include "numtext/number_to_text.h"
#include "numtext/text_to_number.h"

namespace ui {

double Number(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return numtext::TextToNumber({utf8.constData(), static_cast<std::size_t>(utf8.size())},
                               numtext::DecimalComma);
}

QString Text(double value) {
  return QString::fromStdString(numtext::NumberToText(value, numtext::DecimalComma));
}

}  // namespace ui
