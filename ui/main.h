// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window. An event takes this path: Qt delivers a click, a list's
// close-up or a focus change to one of the handlers below, which runs behind
// Guarded(). The handler collects the texts of the fields it reads and calls
// its handler steps in groups/ (with the window's Reading: DecimalComma, the
// system mark and the warning box over this window); groups reads them with
// numtext, computes with calc and hands each text it writes, in order, to
// the window's sink, which puts it into its field at once. An error stops
// the steps where it arises, ends in the error report, and leaves written
// what was written; nothing reaches Qt's loop. The controls themselves are
// built from the window's table in forms/.
//
// Names. The windows, their controls and the controls' handlers keep the
// names the program has always had: a kind prefix and a purpose (BTNrechnen,
// BTNrechnenClick, EDITvcoreExit), as do FormActivate, ApplyLanguage,
// Timer1Timer and the values the program has always had by these names,
// DecimalComma, CoreVoltage and HeatFactor. Everything else follows one rule: types and free functions in
// PascalCase, member functions in camelCase as Qt's own, a class's own data
// members with a trailing underscore (the fields of plain structs without).
//
// Prefixes: BTN button, EDIT edit field, COB drop-down list, CBOX check box,
// LBL label the program sets, GBOX group box, FRM window (class TFRM...);
// controls the program never touches keep numbered names (Label12, Button1).
// Purposes, mostly German or shorthand:
//   beenden    quit                  rechnen    calculate (the CPU group)
//   umrechnen  convert (RAM group)   teiler     divider(s), the divider dialog
//   abwaerme   waste heat            ns         access time in nanoseconds
//   nsmhz      clock from the time   mhz1       effective clock of the RAM
//   mmmh       m³/h                  cfm        cubic feet per minute
//   vcore      core voltage          fsb        front-side bus clock
//   multi      multiplier            cputyp     processor type
//   agp, pci   the two bus clocks    rating     performance rating
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "forms/form.h"
#include "groups/cpu.h"
#include "groups/sink.h"
#include "numtext/reading.h"

class QPushButton;
class QTimer;

namespace ui {

class ComboBox;
class Edit;
class FadingDialog;
class TFRMabout;
class TFRMteiler;

// Where the window reads the system's decimal mark: at start and whenever
// the system announces a change of its settings.
using MarkSource = std::function<char()>;

class TFRMquirvantor : public QWidget {
  Q_OBJECT

 public:
  explicit TFRMquirvantor(MarkSource systemMark, QWidget* parent = nullptr);

  // The dialogs are created after the main window and live as long as it does.
  void attachDialogs(TFRMabout* about, TFRMteiler* teiler);

  // How the exit sequence ends the process; tests put something harmless here.
  void setExitAction(std::function<void()> action);

  // The start-up step: once, when the window first becomes active.
  void FormActivate();
  // The caption blink, every two seconds.
  void Timer1Timer();

  // The language flag of the start-up step and the system mark in force.
  bool decimalComma() const { return DecimalComma; }
  char systemMark() const { return systemMark_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void findControls();
  void connectHandlers();
  void ApplyLanguage();
  void refillFsb();

  forms::Language language() const { return {DecimalComma}; }
  // How the handlers read a text now: the separator warning over this window.
  numtext::Reading reading();
  groups::Sink sink();

  // Handlers; each runs behind Guarded().
  void BTNbeendenClick();
  void BTNumrechnenClick();
  void BTNrechnenClick();
  void COBcputypCloseUp();
  void BTNteilerClick();
  void BTNaboutClick();
  void showDialog(FadingDialog* dialog);
  void EDITmhzClick();
  void EDITmhzExit();
  void EDITratingClick();
  void EDITratingExit();
  void EDITcfmClick();
  void EDITcfmExit();
  void EDITmmmhClick();
  void EDITmmmhExit();
  void leave(groups::Field field, const Edit* edit);

  template <typename Sender, typename Signal>
  void bind(Sender* sender, Signal signal, void (TFRMquirvantor::*handler)());

  // The controls the handlers read or are bound to; labels and display
  // fields are reached by name.
  QPushButton* BTNbeenden;
  QPushButton* BTNabout;
  QTimer* Timer1;
  Edit* EDITns;
  ComboBox* COBram;
  QPushButton* BTNumrechnen;
  Edit* EDITcfm;
  Edit* EDITmmmh;
  Edit* EDITmhz;
  Edit* EDITrating;
  Edit* EDITmulti;
  ComboBox* COBfsb;
  ComboBox* COBcputyp;
  Edit* EDITvcore;
  QPushButton* BTNteiler;
  QPushButton* BTNrechnen;

  // The fields the handler steps write, by groups::Field.
  std::array<Edit*, groups::kFieldCount> written_{};

  TFRMabout* about_ = nullptr;
  TFRMteiler* teiler_ = nullptr;
  MarkSource markSource_;
  std::function<void()> exitAction_;
  bool started_ = false;

  // Set by the start-up step: the system's mark was ",", the texts are German.
  bool DecimalComma = false;
  char systemMark_;
  // CoreVoltage and HeatFactor: loaded by the processor list, read by the power step.
  groups::Processor processor_;
};

}  // namespace ui
