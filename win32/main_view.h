// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <map>

#include "win32/window_view.h"

namespace win32 {

// The main window's view on its Win32 controls.
class MainWindowView : public HwndView<behaviour::MainView> {
 public:
  MainWindowView(HWND window, const Controls& controls, const AccessibleNames& names, UINT_PTR timer,
                 std::function<void()> exitAction);
  void setExitAction(std::function<void()> action) { exitAction_ = std::move(action); }

  void setItems(std::string_view list, std::span<const std::string> items) override;
  void setSelection(std::string_view list, int item) override;
  void setRole(std::string_view field, behaviour::Role role) override;
  void setEnabled(bool enabled) override;
  void stopTimer() override;
  behaviour::Rect outerRect() const override;
  void end() override;

  // An edit field's colours, by its role in a conversion pair; none for a
  // field that has none.
  struct Look {
    bool blackBackground = false;
    bool greyText = false;
  };
  const Look* lookOf(HWND field) const;

 private:
  UINT_PTR timer_;
  std::function<void()> exitAction_;
  std::map<HWND, Look> looks_;
};

}  // namespace win32
