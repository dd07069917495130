// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <functional>

#include "calc/conversion.h"

class QWidget;

namespace ui {

// What the program writes for a value below the range; leaving a field that
// holds it is no typing error and converts nothing.
inline const QString kBelowRange = QString::fromLatin1(calc::kBelowRange);

class Edit;

// Two fields of which the user types into one, the input, and the program
// writes the converted value into the other, the output. The roles live only
// in the fields' look.
class ConversionPair {
 public:
  using Convert = std::function<QString(double)>;

  // The texts are read as the window reads them.
  ConversionPair(QWidget* window, Edit* a, Edit* b, Convert aToB, Convert bToA);

  // A click into a field makes it the input and empties both.
  void click(Edit* field);
  // Leaving a field converts its text into the partner.
  void leave(Edit* field);

 private:
  Edit* partner(Edit* field) const;

  QWidget* window_;
  Edit* a_;
  Edit* b_;
  Convert aToB_;
  Convert bToA_;
};

}  // namespace ui
