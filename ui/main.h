#pragma once
// The main window. An event takes this path: Qt delivers a click or a focus
// change to one of the handlers below, which runs behind Guarded(); the
// handler reads its fields' texts, turns them into numbers with numtext,
// computes with calc, and writes the results back through numtext. An error
// stops the handler and ends in the error report; nothing reaches Qt's loop.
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
  void ApplyAccessibleNames(bool comma);
  void RefillFsb();

  // Handlers; each runs behind Guarded().
  void BTNbeendenClick();
  void BTNumrechnenClick();
  void BTNrechnenClick();
  void PowerStep(double mult, double fsb);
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
