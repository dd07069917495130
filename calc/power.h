// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <string_view>

namespace calc {

struct ProcessorType {
  std::string_view name;
  double heatFactor;
  double coreVoltage;
};

inline constexpr std::array<ProcessorType, 6> ProcessorTypeTable{{
    {"Athlon XP", 0.1264, 1.75},
    {"Athlon Thunderbird", 0.1569, 1.75},
    {"Pentium IV (Willamette)", 0.124, 1.75},
    {"Pentium IV (Northwood)", 0.1144, 1.5},
    {"Duron (Spitfire)", 0.1564, 1.6},
    {"Duron (Morgan)", 0.1378, 1.75},
}};

// Watts: Round(voltage * voltage * fsb * mult * heatFactor) / 10, multiplied
// left to right in extended.
double Dissipation(double voltage, double fsb, double mult, double heatFactor);

}  // namespace calc
