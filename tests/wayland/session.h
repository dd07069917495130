// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringList>

#include "tools/xsession/weston.h"

namespace wltest {

// The compositor main() started for this run, and every message Qt printed.
const xsession::Weston& Compositor();
QStringList& Messages();

}  // namespace wltest
