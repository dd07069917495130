// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What screen readers say for a control: the name its window's table gives
// it in the language in force, set through the accessibility property
// service that Windows has from Vista on. Windows XP has no such service; its
// screen readers name a field by the label before it, which the tables'
// order keeps.
//
// Starting COM and the service need not hold up the first showing (under
// Wine it took 5 to 14 ms, oleaut32 and oleacc loaded with it), so the
// names wait: they are handed over together once the windows are on the
// screen and the first paint is done (a timer, which comes after the paint
// messages), or earlier when an assistive tool asks a window or named
// control for its accessible object (WM_GETOBJECT), before it answers.
// After that each name goes to the system at once.
#include <windows.h>
#include <oleacc.h>

#include <functional>
#include <string>
#include <vector>

namespace win32 {

class AccessibleNames {
 public:
  // What hands a name to the system, per control.
  using Namer = std::function<void(HWND control, const std::wstring& name)>;

  // The system's service, or none where the system has none.
  AccessibleNames();
  // Names handed to the caller instead, at the same moments.
  explicit AccessibleNames(Namer namer);
  ~AccessibleNames();
  AccessibleNames(const AccessibleNames&) = delete;
  AccessibleNames& operator=(const AccessibleNames&) = delete;

  // Whether names reach anything; starts the service to find out.
  bool available() const;
  // Whether the names have been handed over yet.
  bool started() const { return started_; }
  // The control's name; a list's edit field gets it as well, which is what
  // has the focus while the list is typed into. A later name replaces an
  // earlier one that is still waiting.
  void Name(HWND control, const std::wstring& name) const;

 private:
  // COM and the service (or the caller's namer), then every waiting name.
  void Start() const;
  void Hand(HWND control, const std::wstring& name) const;
  void Wait(HWND control, const std::wstring& name) const;
  void WatchForAsking(HWND window) const;
  void StopWatching() const;
  static LRESULT CALLBACK AskedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static void CALLBACK Due(HWND window, UINT message, UINT_PTR id, DWORD time);

  std::function<Namer()> start_;
  // Set by Start(), once.
  mutable bool started_ = false;
  mutable HMODULE ole32_ = nullptr;
  mutable void(WINAPI* uninitialize_)() = nullptr;
  mutable bool comStarted_ = false;
  mutable IAccPropServices* services_ = nullptr;
  mutable Namer namer_;
  // Until then: the names in the order given, the windows watched, and the
  // window whose timer starts them.
  mutable std::vector<std::pair<HWND, std::wstring>> waiting_;
  mutable std::vector<HWND> watched_;
  mutable HWND timerWindow_ = nullptr;
};

}  // namespace win32
