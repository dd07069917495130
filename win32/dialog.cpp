// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/dialog.h"

#include <windowsx.h>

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

HWND CreateDialogWindow(HWND mainWindow, const forms::Form& form, const wchar_t* windowClass, const Fonts& fonts,
                        void* self) {
  const Scale scale = fonts.scale();
  HWND window = CreateWindowExW(kDialogExStyle, windowClass, Wide(form.caption).c_str(), kDialogStyle,
                                scale(form.design.left), scale(form.design.top), 0, 0, mainWindow, nullptr,
                                GetModuleHandleW(nullptr), self);
  SetWindowFont(window, fonts(forms::Font::Normal), FALSE);
  SetClientSize(window, scale(form.client.width), scale(form.client.height));
  return window;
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

// Messages reach the object once its window and controls are made: until
// then the window's user data is not yet set (see WindowProc).
FadingDialog::FadingDialog(HWND mainWindow, const forms::Form& form, const wchar_t* windowClass,
                           const Fonts& fonts, FadeStart fadeStart)
    : main_(mainWindow),
      scale_(fonts.scale()),
      fadeStart_(fadeStart),
      window_(CreateDialogWindow(mainWindow, form, windowClass, fonts, nullptr)),
      controls_(window_, form, fonts) {
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

FadingDialog::~FadingDialog() { DestroyWindow(window_); }

void FadingDialog::placeAt(POINT outerTopLeft) {
  placed_ = outerTopLeft;
  SetWindowPos(window_, nullptr, placed_.x, placed_.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FadingDialog::runModal() {
  modal_ = true;
  EnableWindow(main_, FALSE);
  ShowWindow(window_, SW_SHOW);
  MSG message;
  bool quit = false;
  while (modal_) {
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
      quit = true;
      break;
    }
    if (TranslateForWindows(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // A fade-in still awaited belonged to this showing.
  KillTimer(window_, kOnScreenTimer);
  // The owner first, so that the activation goes back to it.
  EnableWindow(main_, TRUE);
  ShowWindow(window_, SW_HIDE);
  SetActiveWindow(main_);
  if (quit) PostQuitMessage(static_cast<int>(message.wParam));
}

void FadingDialog::OnActivate(bool active) {
  if (!active || !behaviour().fadePending()) return;
  if (fadeStart_ == FadeStart::AfterWindowManager) {
    SetTimer(window_, kOnScreenTimer, kNewsMissingAfterMs, nullptr);
  } else {
    PostMessageW(window_, kFadeIn, 0, 0);
  }
}

void FadingDialog::OnMouseActivate() {
  // A click tells of a mapped window as well; one after the fade has
  // started finds it no longer pending.
  if (fadeStart_ == FadeStart::AfterWindowManager && behaviour().fadePending())
    SetTimer(window_, kOnScreenTimer, USER_TIMER_MINIMUM, nullptr);
}

void FadingDialog::OnTimer(UINT_PTR id) {
  if (id != kOnScreenTimer) return;
  KillTimer(window_, kOnScreenTimer);
  // Wine reads the window's place from the X events of the mapping, and
  // when it reads them while the window manager reparents the window into a
  // frame not yet placed, it takes the frame's corner for the place; the
  // fade's first step would then move the dialog there.
  placeAt(placed_);
  behaviour().FormActivate();
}

LRESULT CALLBACK FadingDialog::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  FadingDialog* self = Self<FadingDialog>(window);
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED) {
        const std::string_view name = self->controls_.NameOf(LOWORD(wParam));
        if (!name.empty()) self->behaviour().Click(name);
      }
      return 0;
    case WM_ACTIVATE:
      self->OnActivate(LOWORD(wParam) != WA_INACTIVE);
      break;
    case WM_MOUSEACTIVATE:
      self->OnMouseActivate();
      break;
    case WM_TIMER:
      self->OnTimer(wParam);
      return 0;
    case kFadeIn:
      self->behaviour().FormActivate();
      return 0;
    case WM_CLOSE:
      // A close request does what the close button does.
      self->behaviour().CloseRequest();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace win32
