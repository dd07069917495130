#pragma once

namespace ui {

// Hands the system locale's decimal mark to the number conversions; called at
// start and whenever the system announces a locale change.
void ReadSystemDecimalMark();

}  // namespace ui
