// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window on Win32: its controls, built from the window's table in
// forms/, and its view; what the window does lives in behaviour/. An event
// takes this path: the window procedure dispatches a message through its
// cracker (a button's BN_CLICKED, a list's pick, edit or CBN_CLOSEUP, a
// field's EN_KILLFOCUS or a click into it, the timer, WM_ACTIVATE) to the
// one call of the behaviour's for it, by the control's name; the behaviour
// reads and writes the controls through the view (win32/main_view.h).
#include <windows.h>

#include <functional>

#include "behaviour/main.h"
#include "win32/controls.h"
#include "win32/main_view.h"

namespace win32 {

class AccessibleNames;

using MarkSource = behaviour::MarkSource;

class TFRMquirvantor {
 public:
  TFRMquirvantor(MarkSource systemMark, const Fonts& fonts, const AccessibleNames& names);
  ~TFRMquirvantor();
  TFRMquirvantor(const TFRMquirvantor&) = delete;
  TFRMquirvantor& operator=(const TFRMquirvantor&) = delete;
  static void Register();

  behaviour::TFRMquirvantor& behaviour() { return behaviour_; }
  const MainWindowView& view() const { return view_; }
  // How the exit sequence ends the process; tests put something harmless here.
  void setExitAction(std::function<void()> action) { view_.setExitAction(std::move(action)); }

  HWND window() const { return window_; }
  const Controls& controls() const { return controls_; }
  bool decimalComma() const { return behaviour_.decimalComma(); }
  char systemMark() const { return behaviour_.systemMark(); }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static void OnCommand(HWND window, int id, HWND control, UINT code);
  static void OnActivate(HWND window, UINT state, HWND other, BOOL minimized);
  static void OnTimer(HWND window, UINT id);
  static void OnClose(HWND window);
  static HBRUSH OnCtlColorEdit(HWND window, HDC dc, HWND control, int type);
  static HBRUSH OnCtlColorStatic(HWND window, HDC dc, HWND control, int type);
  static LRESULT CALLBACK FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam);
  void subclassPairFields();

  // Messages reach the handlers only once everything below is made.
  bool ready_ = false;
  HWND window_;
  Controls controls_;
  MainWindowView view_;
  behaviour::TFRMquirvantor behaviour_;
  HWND focus_ = nullptr;  // the focused field while the window is inactive
};

}  // namespace win32
