// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/teiler.h"

#include <windowsx.h>

#include "forms/teiler_form.h"
#include "win32/accessible.h"
#include "win32/guard.h"

namespace win32 {

namespace {

constexpr wchar_t kClass[] = L"TFRMteiler";

}  // namespace

void TFRMteiler::Register() {
  RegisterWindowClass(kClass, WindowProc);
}

TFRMteiler::TFRMteiler(HWND mainWindow, const Fonts& fonts, const AccessibleNames& names, FadeStart fadeStart)
    : FadingDialog(mainWindow, forms::TeilerForm(), kClass, fonts, fadeStart, this), names_(names) {}

LRESULT CALLBACK TFRMteiler::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) StoreSelf(window, lParam);
  TFRMteiler* self = Self<TFRMteiler>(window);
  LRESULT result = 0;
  if (self && self->window() && self->handleShared(message, wParam, lParam, result)) return result;
  switch (message) {
    HANDLE_MSG(window, WM_COMMAND, OnCommand);
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}

void TFRMteiler::OnCommand(HWND window, int id, HWND control, UINT code) {
  TFRMteiler* self = Self<TFRMteiler>(window);
  if (!self || id < kFirstId || code != BN_CLICKED) return;
  const std::string_view name = self->controls().NameOf(id);
  if (name == "BTNteiler") Guarded(window, [self] { self->fadeOutAndClose(); });
  if (name == "CBOXteiler")
    Guarded(window, [self, control] { self->CBOXteilerClick(Button_GetCheck(control) == BST_CHECKED); });
}

void TFRMteiler::ApplyLanguage(forms::Language language) {
  language_ = language;
  controls().ApplyTexts(forms::TeilerTexts(), language);
  names_.Apply(controls(), forms::TeilerAccessibleNames(), language);
  const bool expanded = Button_GetCheck(controls()["CBOXteiler"]) == BST_CHECKED;
  SetText(controls()["GBOXpci"], language((expanded ? forms::kExpanded : forms::kCollapsed).pciCaption));
  const std::array<std::string, 3> thresholds = groups::DefaultThresholds(language.german);
  for (std::size_t i = 0; i < thresholds.size(); ++i) {
    SetText(controls()[forms::kPciRows[i].threshold], thresholds[i]);
    SetText(controls()[forms::kAgpRows[i].threshold], thresholds[i]);
  }
}

groups::DividerSettings TFRMteiler::settings() const {
  const auto table = [&](const std::array<forms::DividerRow, 3>& rows) {
    groups::DividerTable read;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      read.thresholds[i] = TextOf(controls()[rows[i].threshold]);
      read.switches[i] = Button_GetCheck(controls()[rows[i].divider]) == BST_CHECKED;
    }
    return read;
  };
  return {table(forms::kPciRows), Button_GetCheck(controls()["CBOXteiler"]) == BST_CHECKED, table(forms::kAgpRows)};
}

void TFRMteiler::CBOXteilerClick(bool checked) {
  const forms::TeilerState& state = checked ? forms::kExpanded : forms::kCollapsed;
  RECT client;
  GetClientRect(window(), &client);
  SetClientSize(window(), client.right, scale()(state.clientHeight));
  HWND close = controls()["BTNteiler"];
  RECT at;
  GetWindowRect(close, &at);
  MapWindowPoints(nullptr, window(), reinterpret_cast<POINT*>(&at), 2);
  SetWindowPos(close, nullptr, at.left, scale()(state.closeTop), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  controls().ShowGroup("GBOXagp", checked);
  SetText(controls()["GBOXpci"], language_(state.pciCaption));
  // A child moved within a layered window that has just changed its size
  // is not painted again by itself (seen under Wine: the close button stayed
  // off the screen until it took the focus): the whole dialog, once its new
  // size is in force.
  RedrawWindow(window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

}  // namespace win32
