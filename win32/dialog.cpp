// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/dialog.h"

#include <windowsx.h>

#include "numtext/extended.h"
#include "numtext/rounding.h"
#include "win32/fade.h"
#include "win32/guard.h"
#include "win32/on_screen.h"

namespace win32 {

namespace {

// Posted by a dialog's activation: the fade starts once its first painting is done.
constexpr UINT kFadeIn = WM_APP + 10;
// Under Wine the fade waits for news that the window manager has mapped the
// window: its WM_TAKE_FOCUS, which Wine hands on as a WM_MOUSEACTIVATE. Wine
// sends that while it reads the X events of the mapping, often in the same
// batch as the window's first Expose, and puts the window's pixels on X only
// when the thread next waits for messages: a fade started at once ran over a
// window without pixels. So the news sets a timer of the shortest interval,
// which comes after that wait. Without a window manager no news comes, and
// the fade starts after a while all the same.
constexpr UINT_PTR kOnScreenTimer = 1;
constexpr UINT kNewsMissingAfterMs = 300;

bool IsOpenList(HWND focus) {
  for (HWND w = focus; w; w = GetParent(w)) {
    wchar_t kind[16];
    GetClassNameW(w, kind, 16);
    if (lstrcmpiW(kind, L"ComboBox") == 0) return SendMessageW(w, CB_GETDROPPEDSTATE, 0, 0) != 0;
  }
  return false;
}

}  // namespace

bool TranslateForWindows(MSG& message) {
  const bool key = message.message == WM_KEYDOWN || message.message == WM_CHAR || message.message == WM_KEYUP;
  if (key && (message.wParam == VK_RETURN || message.wParam == VK_ESCAPE) && !IsOpenList(message.hwnd)) {
    return true;
  }
  HWND top = GetAncestor(message.hwnd, GA_ROOT);
  return top && IsDialogMessageW(top, &message);
}

int RunMessageLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (TranslateForWindows(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

void StoreSelf(HWND window, LPARAM createParameters) {
  const auto* create = reinterpret_cast<const CREATESTRUCTW*>(createParameters);
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
}

FadeStart FadeStartHere() { return RunsUnderWine() ? FadeStart::AfterWindowManager : FadeStart::AtActivation; }

FadingDialog::FadingDialog(HWND mainWindow, const forms::Form& form, const wchar_t* windowClass,
                           const Fonts& fonts, FadeStart fadeStart, void* self)
    : main_(mainWindow), scale_(fonts.scale()), fadeStart_(fadeStart) {
  window_ = CreateWindowExW(kDialogExStyle, windowClass, Wide(form.caption).c_str(), kDialogStyle,
                            scale_(form.design.left), scale_(form.design.top), 0, 0, mainWindow, nullptr,
                            GetModuleHandleW(nullptr), self);
  SetWindowFont(window_, fonts(forms::Font::Normal), FALSE);
  SetClientSize(window_, scale_(form.client.width), scale_(form.client.height));
  controls_.emplace(window_, form, fonts);
}

FadingDialog::~FadingDialog() { DestroyWindow(window_); }

POINT CentredPosition(const RECT& main, SIZE dialog) {
  const auto centre = [](LONG start, LONG length, LONG inner) {
    return static_cast<LONG>(numtext::Round(start + (length - inner) / static_cast<numtext::Extended>(2)));
  };
  return {centre(main.left, main.right - main.left, dialog.cx), centre(main.top, main.bottom - main.top, dialog.cy)};
}

namespace {

void PlaceCentred(HWND dialog, HWND mainWindow) {
  RECT main;
  RECT own;
  GetWindowRect(mainWindow, &main);
  GetWindowRect(dialog, &own);
  const POINT at = CentredPosition(main, {own.right - own.left, own.bottom - own.top});
  SetWindowPos(dialog, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void ShowDialogCentred(FadingDialog& dialog) {
  PlaceCentred(dialog.window_, dialog.main_);
  SetLayeredWindowAttributes(dialog.window_, 0, 0, LWA_ALPHA);
  dialog.fadePending_ = true;
  dialog.open_ = true;
  EnableWindow(dialog.main_, FALSE);
  ShowWindow(dialog.window_, SW_SHOW);
  MSG message;
  bool quit = false;
  while (dialog.open_) {
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
      quit = true;
      break;
    }
    if (TranslateForWindows(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // A fade-in still awaited belongs to this showing.
  KillTimer(dialog.window_, kOnScreenTimer);
  dialog.fadePending_ = false;
  // The owner first, so that the activation goes back to it.
  EnableWindow(dialog.main_, TRUE);
  ShowWindow(dialog.window_, SW_HIDE);
  SetActiveWindow(dialog.main_);
  if (quit) PostQuitMessage(static_cast<int>(message.wParam));
}

void FadingDialog::FormActivate() {
  if (!fadePending_ || !IsWindowVisible(window_)) return;
  fadePending_ = false;
  FadeIn(window_);
}

void FadingDialog::fadeOutAndClose() {
  FadeOut(window_);
  open_ = false;
}

bool FadingDialog::handleShared(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  switch (message) {
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE || !fadePending_) return false;
      if (fadeStart_ == FadeStart::AfterWindowManager) {
        SetTimer(window_, kOnScreenTimer, kNewsMissingAfterMs, nullptr);
      } else {
        PostMessageW(window_, kFadeIn, 0, 0);
      }
      return false;
    case WM_MOUSEACTIVATE:
      // A click tells of a mapped window as well; one after the fade has
      // started finds it no longer pending.
      if (fadeStart_ == FadeStart::AfterWindowManager && fadePending_) SetTimer(window_, kOnScreenTimer, USER_TIMER_MINIMUM, nullptr);
      return false;
    case WM_TIMER:
      if (wParam != kOnScreenTimer) return false;
      KillTimer(window_, kOnScreenTimer);
      // Wine reads the window's place from the X events of the mapping, and
      // when it reads them while the window manager reparents the window into
      // a frame not yet placed, it takes the frame's corner for the place; the
      // fade's first step would then move the dialog there.
      PlaceCentred(window_, main_);
      Guarded(window_, [this] { FormActivate(); });
      result = 0;
      return true;
    case kFadeIn:
      Guarded(window_, [this] {
        AwaitComposedFrame();
        FormActivate();
      });
      result = 0;
      return true;
    case WM_CLOSE:
      // A close request does what the close button does.
      if (open_) Guarded(window_, [this] { fadeOutAndClose(); });
      result = 0;
      return true;
    default:
      return false;
  }
}

}  // namespace win32
