// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/accessible.h"

#include <algorithm>
#include <string>

namespace win32 {

namespace {

constexpr wchar_t kSelf[] = L"quirvantor.names";
constexpr wchar_t kOldProc[] = L"quirvantor.names.proc";

template <class Function>
Function Find(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

bool IsList(HWND control) {
  wchar_t kind[16];
  GetClassNameW(control, kind, 16);
  return lstrcmpiW(kind, L"ComboBox") == 0;
}

}  // namespace

AccessibleNames::AccessibleNames()
    : start_([this]() -> Namer {
        // Loaded here, not imported: imported, ole32 and the libraries it
        // needs would load with the program, before its window.
        ole32_ = LoadLibraryW(L"ole32.dll");
        if (!ole32_) return {};
        const auto initialize = Find<decltype(&CoInitializeEx)>(ole32_, "CoInitializeEx");
        const auto create = Find<decltype(&CoCreateInstance)>(ole32_, "CoCreateInstance");
        uninitialize_ = Find<decltype(&CoUninitialize)>(ole32_, "CoUninitialize");
        if (!initialize || !create || !uninitialize_) return {};
        // S_FALSE too: COM was started on this thread before, and counts this start.
        comStarted_ = SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
        void* services = nullptr;
        if (comStarted_ &&
            SUCCEEDED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices, &services)))
          services_ = static_cast<IAccPropServices*>(services);
        if (!services_) return {};
        return [this](HWND control, const std::wstring& name) {
          services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                                    name.c_str());
        };
      }) {}

AccessibleNames::AccessibleNames(Namer namer) : start_([namer = std::move(namer)] { return namer; }) {}

AccessibleNames::~AccessibleNames() {
  StopWatching();
  if (services_) services_->Release();
  if (comStarted_) uninitialize_();
  if (ole32_) FreeLibrary(ole32_);
}

bool AccessibleNames::available() const {
  Start();
  return static_cast<bool>(namer_);
}

void AccessibleNames::Name(HWND control, const std::wstring& name) const {
  HWND edit = IsList(control) ? GetWindow(control, GW_CHILD) : nullptr;
  if (started_) {
    Hand(control, name);
    if (edit) Hand(edit, name);
    return;
  }
  Wait(control, name);
  if (edit) Wait(edit, name);
}

void AccessibleNames::Start() const {
  if (started_) return;
  started_ = true;
  StopWatching();
  namer_ = start_();
  // A control that has gone since it was named (its window closed before
  // the start) takes its name with it; its handle may be another's by now.
  for (const auto& [control, name] : waiting_)
    if (IsWindow(control)) Hand(control, name);
  waiting_.clear();
  waiting_.shrink_to_fit();
}

void AccessibleNames::Hand(HWND control, const std::wstring& name) const {
  if (namer_) namer_(control, name);
}

void AccessibleNames::Wait(HWND control, const std::wstring& name) const {
  const auto named = std::find_if(waiting_.begin(), waiting_.end(), [&](const auto& w) { return w.first == control; });
  if (named != waiting_.end()) named->second = name;
  else waiting_.emplace_back(control, name);
  WatchForAsking(control);
  HWND window = GetAncestor(control, GA_ROOT);
  WatchForAsking(window);
  // The first window named carries the timer; if it closes before the timer
  // is due, the next one named takes it over.
  if (!timerWindow_ || !IsWindow(timerWindow_)) {
    timerWindow_ = window;
    SetTimer(timerWindow_, reinterpret_cast<UINT_PTR>(this), USER_TIMER_MINIMUM, Due);
  }
}

void AccessibleNames::WatchForAsking(HWND window) const {
  if (!window || GetPropW(window, kSelf)) return;
  SetPropW(window, kSelf, const_cast<AccessibleNames*>(this));
  SetPropW(window, kOldProc, reinterpret_cast<HANDLE>(GetWindowLongPtrW(window, GWLP_WNDPROC)));
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AskedProc));
  watched_.push_back(window);
}

void AccessibleNames::StopWatching() const {
  for (HWND window : watched_) {
    if (!IsWindow(window) || GetPropW(window, kSelf) != this) continue;
    // Put back only where nothing has wrapped the procedure since.
    if (GetWindowLongPtrW(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(AskedProc))
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GetPropW(window, kOldProc)));
    else continue;
    RemovePropW(window, kSelf);
    RemovePropW(window, kOldProc);
  }
  watched_.clear();
  if (timerWindow_ && IsWindow(timerWindow_)) KillTimer(timerWindow_, reinterpret_cast<UINT_PTR>(this));
  timerWindow_ = nullptr;
}

LRESULT CALLBACK AccessibleNames::AskedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto* self = static_cast<const AccessibleNames*>(GetPropW(window, kSelf));
  const auto old = reinterpret_cast<WNDPROC>(GetPropW(window, kOldProc));
  // Named before the control builds its answer, which reads the names.
  if (message == WM_GETOBJECT && self) self->Start();
  if (message == WM_NCDESTROY) {
    RemovePropW(window, kSelf);
    RemovePropW(window, kOldProc);
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old));
  }
  return CallWindowProcW(old, window, message, wParam, lParam);
}

void CALLBACK AccessibleNames::Due(HWND window, UINT, UINT_PTR id, DWORD) {
  KillTimer(window, id);
  reinterpret_cast<const AccessibleNames*>(id)->Start();
}

}  // namespace win32
