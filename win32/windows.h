// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "win32/about.h"
#include "win32/accessible.h"
#include "win32/main.h"
#include "win32/teiler.h"

namespace win32 {

// The program's three windows in the order it creates them: the main window
// first, then the About dialog and the divider dialog, both hidden, so that
// the start-up step finds all of them.
struct Windows {
  // Drawn at the scale given (the system's, in the program), the dialogs
  // fading in as fadeStart says (FadeStartHere(), in the program).
  Windows(MarkSource systemMark, const AccessibleNames& names, Scale scale, FadeStart fadeStart)
      : fonts(scale),
        main(std::move(systemMark), fonts, names),
        about(main, fonts, names, fadeStart),
        teiler(main, fonts, names, fadeStart) {
    main.behaviour().attachDialogs(about.behaviour(), teiler.behaviour());
  }
  static void Register() {
    TFRMquirvantor::Register();
    TFRMabout::Register();
    TFRMteiler::Register();
  }
  Fonts fonts;
  TFRMquirvantor main;
  TFRMabout about;
  TFRMteiler teiler;
};

}  // namespace win32
