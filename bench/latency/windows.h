#pragma once
#include <QString>
#include <QTimer>
#include <memory>
#include <stdexcept>

#include "ui/about.h"
#include "ui/main.h"
#include "ui/teiler.h"

namespace bench {

// The program's three windows as at program start in English, past the
// start-up step, never shown: nothing is painted, so a timed handler is the
// handler alone. A message box (a handler's error) is answered at once and
// counted instead of waiting for a user who never comes.
class Windows {
 public:
  Windows();
  ~Windows();

  template <typename T>
  T* find(const char* name) const {
    T* widget = main_->findChild<T*>(QString::fromLatin1(name));
    if (!widget) throw std::runtime_error(std::string("no control ") + name);
    return widget;
  }

  int boxes() const { return boxes_; }

 private:
  std::unique_ptr<ui::TFRMquirvantor> main_;
  std::unique_ptr<ui::TFRMabout> about_;
  std::unique_ptr<ui::TFRMteiler> teiler_;
  QTimer answerer_;
  int boxes_ = 0;
};

}  // namespace bench
