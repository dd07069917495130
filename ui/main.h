// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window. An event takes this path: Qt delivers a click or a focus
// change to one of the handlers below, which runs behind Guarded(); the
// handler reads its fields' texts, turns them into numbers with numtext,
// computes with calc, and writes the results back through numtext. An error
// stops the handler and ends in the error report; nothing reaches Qt's loop.
//
// Names. The windows, their controls and the controls' handlers keep the
// names the program has always had: a kind prefix and a purpose (BTNrechnen,
// BTNrechnenClick, EDITvcoreExit), as do FormActivate, ApplyLanguage,
// Timer1Timer and the program-wide values DecimalComma, CoreVoltage and
// HeatFactor. Everything else follows one rule: types and free functions in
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
#include <functional>
#include <memory>

#include "ui/conversion_pair.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

namespace ui {

class ComboBox;
class Edit;
class FadingDialog;
class TFRMabout;
class TFRMteiler;

class TFRMquirvantor : public QWidget {
  Q_OBJECT

 public:
  explicit TFRMquirvantor(QWidget* parent = nullptr);

  // The dialogs are created after the main window and live as long as it does.
  void attachDialogs(TFRMabout* about, TFRMteiler* teiler);

  // How the exit sequence ends the process; tests put something harmless here.
  void setExitAction(std::function<void()> action);

  // The start-up step: once, when the window first becomes active.
  void FormActivate();
  // The caption blink, every two seconds.
  void Timer1Timer();

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildRamGroup();
  void buildAirflowGroup();
  void buildRatingGroup();
  void buildCpuGroup();
  void connectHandlers();
  void ApplyLanguage();
  void applyAccessibleNames(bool comma);
  void refillFsb();

  // Handlers; each runs behind Guarded().
  void BTNbeendenClick();
  void BTNumrechnenClick();
  void BTNrechnenClick();
  void powerStep(double mult, double fsb);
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

  template <typename Sender, typename Signal>
  void bind(Sender* sender, Signal signal, void (TFRMquirvantor::*handler)());

  QGroupBox* GBOXram;
  QGroupBox* GroupBox1;
  QGroupBox* GBOXrating;
  QGroupBox* GBOXcpu;
  QPushButton* BTNbeenden;
  QPushButton* BTNabout;
  QTimer* Timer1;

  Edit* EDITns;
  ComboBox* COBram;
  QPushButton* BTNumrechnen;
  Edit* EDITnsmhz;
  Edit* EDITmhz1;

  Edit* EDITcfm;
  Edit* EDITmmmh;
  QPushButton* Button1;

  QLabel* LBLmhz;
  Edit* EDITmhz;
  Edit* EDITrating;
  QPushButton* BTNrating;

  QLabel* LBLmulti;
  Edit* EDITmulti;
  QLabel* LBLfsb;
  ComboBox* COBfsb;
  QLabel* LBLcputyp;
  ComboBox* COBcputyp;
  QLabel* LBLvcore;
  Edit* EDITvcore;
  QPushButton* BTNteiler;
  QPushButton* BTNrechnen;
  QLabel* LBLpower;
  QLabel* LBLdissipation;
  Edit* EDITcpu;
  Edit* EDITagp;
  Edit* EDITpci;
  Edit* EDITabwaerme;

  std::unique_ptr<ConversionPair> ratingPair_;
  std::unique_ptr<ConversionPair> airflowPair_;

  TFRMabout* about_ = nullptr;
  TFRMteiler* teiler_ = nullptr;
  std::function<void()> exitAction_;
  bool started_ = false;

  // Program-wide: loaded by the processor list, read by the power step.
  double CoreVoltage = 0;
  double HeatFactor = 0;
};

}  // namespace ui
