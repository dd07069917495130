// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's behaviour. An event takes this path: the front-end
// turns its platform's event (a click, a list's close-up, a focus change, a
// timer tick) into one call below, which runs behind the guard; a handler
// collects the texts it reads through the view, calls its steps in groups/
// with the window's Reading (DecimalComma, the system mark, the separator
// warning as a box), and groups hands each text it writes, in order, to the
// sink, which puts it into its field through the view at once. An error
// stops the steps where it arises and ends in the error report.
//
// Names. The windows, their controls and the handlers keep the names the
// program has always had: a kind prefix and a purpose (BTNrechnen,
// BTNrechnenClick, EDITmhzExit), as do FormActivate, ApplyLanguage,
// Timer1Timer and the values DecimalComma, CoreVoltage and HeatFactor.
// Prefixes: BTN button, EDIT edit field, COB drop-down list, CBOX check box,
// LBL label the program sets, GBOX group box, FRM window (class TFRM...).
// Purposes, mostly German or shorthand:
//   beenden    quit                  rechnen    calculate (the CPU group)
//   umrechnen  convert (RAM group)   teiler     divider(s), the divider dialog
//   abwaerme   waste heat            ns         access time in nanoseconds
//   nsmhz      clock from the time   mhz1       effective clock of the RAM
//   mmmh       m³/h                  cfm        cubic feet per minute
//   vcore      core voltage          fsb        front-side bus clock
//   multi      multiplier            cputyp     processor type
//   agp, pci   the two bus clocks    rating     performance rating
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "behaviour/view.h"
#include "forms/form.h"
#include "groups/cpu.h"
#include "groups/sink.h"
#include "numtext/reading.h"

namespace behaviour {

class TFRMabout;
class TFRMteiler;

// Where the window reads the system's decimal mark: at start and whenever
// the system announces a change of its settings.
using MarkSource = std::function<char()>;

class TFRMquirvantor {
 public:
  // The boxes of all windows carry boxCaption (forms::BoxCaption of the
  // program's file).
  TFRMquirvantor(MainView& view, MarkSource systemMark, std::string boxCaption);
  TFRMquirvantor(const TFRMquirvantor&) = delete;
  TFRMquirvantor& operator=(const TFRMquirvantor&) = delete;

  // The dialogs are made after the main window and live as long as it does.
  void attachDialogs(TFRMabout& about, TFRMteiler& teiler);

  // Events, each behind the guard.
  // The window became active: the start-up step, the first time only.
  void FormActivate();
  // The caption blink, every two seconds until the exit sequence.
  void Timer1Timer();
  // A button, or a click into a field (every click, also into the focused field).
  void Click(std::string_view control);
  // The focus left the field for another control of this window.
  void Exit(std::string_view field);
  // A list closed, however; its pick, if any, has been reported.
  void CloseUp(std::string_view list);
  // A list's item picked, or its text changed by typing or by the program.
  void Picked(std::string_view list, int item);
  void Typed(std::string_view list, std::string_view text);
  // The system announced a change of its settings: the mark in force
  // follows; the language stays as the start-up step chose it.
  void SettingsChanged();
  // The window system asks the window to close: the exit sequence.
  void CloseRequest();

  bool decimalComma() const { return DecimalComma; }
  char systemMark() const { return systemMark_; }
  // As the window last set it; a platform may show it otherwise (a browser
  // strips a title's blanks).
  const std::string& caption() const { return caption_; }
  // The exit sequence has begun: no field converts any more.
  bool ending() const { return ending_; }
  const std::string& boxCaption() const { return boxCaption_; }

 private:
  forms::Language language() const { return {DecimalComma}; }
  numtext::Reading reading();
  groups::Sink sink();
  void setCaption(std::string caption);
  void ApplyLanguage();
  void refillFsb();

  void BTNbeendenClick();
  void BTNumrechnenClick();
  void BTNrechnenClick();
  void COBcputypCloseUp();
  void BTNteilerClick();
  void BTNaboutClick();
  void EDITmhzClick();
  void EDITmhzExit();
  void EDITratingClick();
  void EDITratingExit();
  void EDITcfmClick();
  void EDITcfmExit();
  void EDITmmmhClick();
  void EDITmmmhExit();
  void takeInputRole(groups::Field input);
  void leave(groups::Field field);

  struct Handler {
    std::string_view control;
    void (TFRMquirvantor::*run)();
  };
  static const Handler kClicks[];
  static const Handler kExits[];
  void dispatch(std::span<const Handler> handlers, std::string_view control);

  MainView& view_;
  MarkSource markSource_;
  std::string boxCaption_;
  TFRMabout* about_ = nullptr;
  TFRMteiler* teiler_ = nullptr;
  std::string caption_;
  bool started_ = false;
  bool ending_ = false;
  // The selected item of each list, following every pick and every change of its text.
  int selectedRam_;
  int selectedCputyp_;

  // Set by the start-up step: the system's mark was ",", the texts are German.
  bool DecimalComma = false;
  char systemMark_;
  // CoreVoltage and HeatFactor: loaded by the processor list, read by the power step.
  groups::Processor processor_;
};

}  // namespace behaviour
