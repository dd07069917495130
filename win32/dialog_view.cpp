// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/dialog_view.h"

#include "win32/dialog.h"
#include "win32/on_screen.h"

namespace win32 {

DialogWindowView::DialogWindowView(FadingDialog& dialog, const AccessibleNames& names)
    : HwndView(dialog.window(), dialog.controls(), names), dialog_(dialog) {}

behaviour::Size DialogWindowView::outerSize() const {
  RECT r;
  GetWindowRect(window(), &r);
  return {r.right - r.left, r.bottom - r.top};
}

void DialogWindowView::moveTo(behaviour::Point outerTopLeft) { dialog_.placeAt({outerTopLeft.x, outerTopLeft.y}); }

void DialogWindowView::showModal() { dialog_.runModal(); }

void DialogWindowView::close() { dialog_.endModal(); }

bool DialogWindowView::onScreen() const { return IsWindowVisible(window()); }

void DialogWindowView::awaitFirstFrame() {
  // Under Wine the wait for the window manager's news came before.
  if (dialog_.fadeStart() == FadeStart::AtActivation) AwaitComposedFrame();
}

// A child moved within a layered window that has just changed its size is
// not painted again by itself (seen under Wine: the close button stayed off
// the screen until it took the focus): each change of the layout asks for
// the whole dialog, which is painted once at the next WM_PAINT.
void DialogWindowView::repaintAll() {
  RedrawWindow(window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void DialogWindowView::setClientHeight(int height) {
  RECT client;
  GetClientRect(window(), &client);
  SetClientSize(window(), client.right, dialog_.scale()(height));
  repaintAll();
}

void DialogWindowView::moveControl(std::string_view control, int top) {
  HWND child = controls()[control];
  RECT at;
  GetWindowRect(child, &at);
  MapWindowPoints(nullptr, window(), reinterpret_cast<POINT*>(&at), 2);
  SetWindowPos(child, nullptr, at.left, dialog_.scale()(top), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  repaintAll();
}

void DialogWindowView::showGroup(std::string_view group, bool shown) {
  controls().ShowGroup(group, shown);
  repaintAll();
}

}  // namespace win32
