// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What screen readers say for a control: the name its window's table gives
// it in the language in force, set through the accessibility property
// service that Windows has from Vista on. Windows XP has no such service; its
// screen readers name a field by the label before it, which the tables'
// order keeps.
#include <windows.h>
#include <oleacc.h>

#include <functional>
#include <string>

namespace win32 {

class AccessibleNames {
 public:
  // What hands a name to the system, per control.
  using Namer = std::function<void(HWND control, const std::wstring& name)>;

  // The system's service, or none where the system has none.
  AccessibleNames();
  // Names handed to the caller instead.
  explicit AccessibleNames(Namer namer);
  ~AccessibleNames();
  AccessibleNames(const AccessibleNames&) = delete;
  AccessibleNames& operator=(const AccessibleNames&) = delete;

  bool available() const { return static_cast<bool>(namer_); }
  // The control named; a list's edit field as well, which is what has the
  // focus while the list is typed into.
  void Name(HWND control, const std::wstring& name) const;

 private:
  bool comStarted_ = false;
  IAccPropServices* services_ = nullptr;
  Namer namer_;
};

}  // namespace win32
