// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/box_caption.h"

namespace forms {

std::string BoxCaption(std::string_view executablePath) {
  // Both separators: a Windows path may use either.
  const std::size_t slash = executablePath.find_last_of("/\\");
  std::string_view name = slash == std::string_view::npos ? executablePath : executablePath.substr(slash + 1);
  return std::string(name.substr(0, name.find('.')));
}

}  // namespace forms
