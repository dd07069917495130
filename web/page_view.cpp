// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/page_view.h"

namespace web {

// Sends a list's new items as one JSON array and empties its stored text, so text() no longer
// returns an old item.
void MainPageView::setItems(std::string_view list, std::span<const std::string> items) {
  std::string array = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) array += ',';
    array += Quoted(items[i]);
  }
  clearText(list);
  step("items", list, array + "]");
}

}  // namespace web
