// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QTimer>
#include <memory>
#include <stdexcept>

#include "ui/windows.h"

namespace bench {

// The program's three windows as at program start in English, past the
// start-up step, never shown: nothing is painted, so a timed handler is the
// handler alone. A message box (a handler's error) is answered at once and
// counted instead of waiting for a user who never comes.
class Windows {
 public:
  Windows();

  template <typename T>
  T* find(const char* name) const {
    T* widget = windows_->main.findChild<T*>(QString::fromLatin1(name));
    if (!widget) throw std::runtime_error(std::string("no control ") + name);
    return widget;
  }

  int boxes() const { return boxes_; }

 private:
  std::unique_ptr<ui::Windows> windows_;
  QTimer answerer_;
  int boxes_ = 0;
};

}  // namespace bench
