// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace calc {

enum class MemoryType { None = -1, Sdr = 0, Ddr = 1, Qdr = 2 };

// 1000 / ns MHz to two decimals, as Round((1 / ns) * 100000) / 100.
double MemoryClock(double ns);

// The clock times 1, 2 or 4 by data rate, to two decimals; 0 for MemoryType::None.
double EffectiveClock(double clock, MemoryType type);

}  // namespace calc
