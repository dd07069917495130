// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

// Screen readers expect an application's main window as a frame named by its
// title; a plain top-level widget reaches them as a filler without a name.
// Installed before the windows are made, whose descriptions Qt keeps, for
// as long as they live.
class AccessibleRoles {
 public:
  AccessibleRoles();
  ~AccessibleRoles();
  AccessibleRoles(const AccessibleRoles&) = delete;
  AccessibleRoles& operator=(const AccessibleRoles&) = delete;
};

}  // namespace ui
