// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

namespace calc {

// What the windows show for a clock or rating below the range.
inline constexpr const char* kBelowRange = "-";

// Performance rating of a clock in MHz: Round((mhz - 1333) * 1.5 + 1500);
// none below 1333 MHz.
std::optional<double> RatingOfClock(double mhz);

// Clock in MHz of a rating: Round((rating - 1500) / 1.5 + 1333); none below 1500.
std::optional<double> ClockOfRating(double rating);

// Airflow: Round(cfm * 1.7 * 100) / 100 m³/h, and Round(m3h / 1.7 * 100) / 100 CFM.
double CubicMetresPerHour(double cfm);
double CubicFeetPerMinute(double cubicMetresPerHour);

}  // namespace calc
