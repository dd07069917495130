// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the command-line program's start-up: a C++ program that
// prints one line.
#include <cstdio>

int main() { return std::puts("166.67,333.34") < 0; }
