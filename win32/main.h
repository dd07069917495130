// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window on Win32. An event takes this path: the window procedure
// dispatches a message through its cracker to a handler below (a button's
// BN_CLICKED, a list's CBN_CLOSEUP, a field's EN_KILLFOCUS or a click into
// it), which runs behind Guarded(): it collects the texts of the fields it
// reads and calls its steps in groups/ with the window's Reading; groups
// reads them with numtext, computes with calc and hands each text it writes
// to the window's sink, which puts it into its field at once. An error stops
// the steps where it arises and ends in the error report. The controls are
// built from the window's table in forms/.
#include <windows.h>

#include <array>
#include <functional>
#include <optional>

#include "forms/form.h"
#include "groups/cpu.h"
#include "groups/sink.h"
#include "numtext/reading.h"
#include "win32/controls.h"

namespace win32 {

class AccessibleNames;
class TFRMabout;
class TFRMteiler;

using MarkSource = std::function<char()>;

class TFRMquirvantor {
 public:
  TFRMquirvantor(MarkSource systemMark, const Fonts& fonts, const AccessibleNames& names);
  ~TFRMquirvantor();
  TFRMquirvantor(const TFRMquirvantor&) = delete;
  TFRMquirvantor& operator=(const TFRMquirvantor&) = delete;
  static void Register();

  void attachDialogs(TFRMabout* about, TFRMteiler* teiler);
  // How the exit sequence ends the process; tests put something harmless here.
  void setExitAction(std::function<void()> action) { exitAction_ = std::move(action); }

  HWND window() const { return window_; }
  const Controls& controls() const { return *controls_; }
  bool decimalComma() const { return DecimalComma; }
  char systemMark() const { return systemMark_; }

  void FormActivate();
  void Timer1Timer();

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static void OnCommand(HWND window, int id, HWND control, UINT code);
  static void OnActivate(HWND window, UINT state, HWND other, BOOL minimized);
  static void OnTimer(HWND window, UINT id);
  static void OnClose(HWND window);
  static HBRUSH OnCtlColorEdit(HWND window, HDC dc, HWND control, int type);
  static HBRUSH OnCtlColorStatic(HWND window, HDC dc, HWND control, int type);
  static LRESULT CALLBACK FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam);

  void ApplyLanguage();
  void refillFsb();
  numtext::Reading reading();
  groups::Sink sink();

  void BTNbeendenClick();
  void BTNumrechnenClick();
  void BTNrechnenClick();
  void COBcputypCloseUp();
  void EDITClick(groups::Field field);
  void EDITExit(groups::Field field);
  void listEdited(HWND list);
  void listPicked(HWND list);

  // An edit field's colours: its role in a conversion pair.
  struct Look {
    bool blackBackground = false;
    bool greyText = false;
  };
  Look* lookOf(HWND control);

  HWND window_ = nullptr;
  std::optional<Controls> controls_;
  HWND BTNbeenden, BTNabout, BTNumrechnen, BTNrechnen, BTNteiler;
  HWND EDITns, COBram, COBfsb, COBcputyp, EDITmulti, EDITvcore, EDITmhz;
  std::array<HWND, groups::kFieldCount> written_{};
  std::array<Look, groups::kFieldCount> looks_{};
  // The selected item of each list, following every pick and every change of its text.
  int selectedRam_ = forms::kNoItem;
  int selectedCputyp_ = forms::kNoItem;
  HWND focus_ = nullptr;  // the focused field while the window is inactive

  const AccessibleNames& names_;
  TFRMabout* about_ = nullptr;
  TFRMteiler* teiler_ = nullptr;
  MarkSource markSource_;
  std::function<void()> exitAction_;
  bool started_ = false;
  bool ending_ = false;
  bool DecimalComma = false;
  char systemMark_;
  groups::Processor processor_;
};

}  // namespace win32
