// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the command-line program's start-up: it reads the system's
// decimal mark as the windows do, through Qt Core, so it can start no faster
// than a program that loads Qt Core, reads the mark and prints one line.
#include <cstdio>

#include "locale/system_mark.h"

int main() {
  return std::printf("166%c67\n", locale::SystemDecimalMark()) < 0;
}
