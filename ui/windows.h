// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/about.h"
#include "ui/accessible.h"
#include "ui/fixed_size.h"
#include "ui/main.h"
#include "ui/teiler.h"

namespace ui {

// The program's three windows in the order it creates them: the main window
// first, then the About dialog and the divider dialog, both hidden, so that the
// start-up step finds all of them.
struct Windows {
  explicit Windows(MarkSource systemMark) : main(std::move(systemMark)) {
    main.behaviour().attachDialogs(about.behaviour(), teiler.behaviour());
    for (QWidget* window : {static_cast<QWidget*>(&main), static_cast<QWidget*>(&about), static_cast<QWidget*>(&teiler)})
      KeepFixedSize(window);
  }

  AccessibleRoles roles;  // first: the windows are described as they are made
  TFRMquirvantor main;
  TFRMabout about{&main};
  TFRMteiler teiler{&main};
};

}  // namespace ui
