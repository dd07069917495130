// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/accessible.h"

#include <string>

namespace win32 {

AccessibleNames::AccessibleNames() {
  // S_FALSE too: COM was started on this thread before, and counts this start.
  comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  void* services = nullptr;
  if (comStarted_ && SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                                IID_IAccPropServices, &services)))
    services_ = static_cast<IAccPropServices*>(services);
  if (services_)
    namer_ = [this](HWND control, const std::wstring& name) {
      services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                                name.c_str());
    };
}

AccessibleNames::AccessibleNames(Namer namer) : namer_(std::move(namer)) {}

AccessibleNames::~AccessibleNames() {
  if (services_) services_->Release();
  if (comStarted_) CoUninitialize();
}

void AccessibleNames::Name(HWND control, const std::wstring& name) const {
  if (!namer_) return;
  namer_(control, name);
  wchar_t kind[16];
  GetClassNameW(control, kind, 16);
  if (lstrcmpiW(kind, L"ComboBox") == 0)
    if (HWND edit = GetWindow(control, GW_CHILD)) namer_(edit, name);
}

}  // namespace win32
