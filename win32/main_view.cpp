// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/main_view.h"

namespace win32 {

// Carries out on the main window and its controls what the behaviour asks for. setRole records an
// edit's colours in looks_ and invalidates it; the repaint brings the window's WM_CTLCOLOREDIT
// handler to lookOf, which hands those colours back. The timer id and the exit action come from
// whoever builds the view.
MainWindowView::MainWindowView(HWND window, const Controls& controls, const AccessibleNames& names, UINT_PTR timer,
                               std::function<void()> exitAction)
    : HwndView(window, controls, names), timer_(timer), exitAction_(std::move(exitAction)) {}

void MainWindowView::setItems(std::string_view list, std::span<const std::string> items) {
  HWND combo = controls()[list];
  // Empties the edit field too.
  ComboBox_ResetContent(combo);
  for (const std::string& item : items) ComboBox_AddString(combo, Wide(item).c_str());
}

// The system's list opens on the item its text names by itself.
void MainWindowView::setSelection(std::string_view, int) {}

void MainWindowView::setRole(std::string_view field, behaviour::Role role) {
  HWND edit = controls()[field];
  const bool output = role == behaviour::Role::Output;
  // Output gives grey text on black; any other role still gets an entry, with both flags false.
  looks_[edit] = {output, output};
  // A limit of 0 means the control's maximum, not an empty field.
  if (output) Edit_LimitText(edit, 0);
  InvalidateRect(edit, nullptr, TRUE);
}

const MainWindowView::Look* MainWindowView::lookOf(HWND field) const {
  const auto found = looks_.find(field);
  return found == looks_.end() ? nullptr : &found->second;
}

void MainWindowView::setEnabled(bool enabled) { EnableWindow(window(), enabled); }

void MainWindowView::stopTimer() { KillTimer(window(), timer_); }

behaviour::Rect MainWindowView::outerRect() const {
  RECT r;
  GetWindowRect(window(), &r);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void MainWindowView::end() { exitAction_(); }

}  // namespace win32
