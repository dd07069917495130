// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shared layers speak UTF-8; Qt's controls hold QStrings.
#include <QString>
#include <string>
#include <string_view>

namespace ui {

inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string Utf8(const QString& text) { return text.toStdString(); }

}  // namespace ui
