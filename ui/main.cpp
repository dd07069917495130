// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>

#include "calc/conversion.h"
#include "calc/cpu.h"
#include "calc/power.h"
#include "calc/ram.h"
#include "numtext/reading.h"
#include "numtext/rounding.h"
#include "ui/about.h"
#include "ui/combo.h"
#include "ui/controls.h"
#include "ui/edit.h"
#include "ui/fade.h"
#include "ui/guard.h"
#include "ui/numbers.h"
#include "ui/system_locale.h"
#include "ui/teiler.h"

namespace ui {

namespace {

const QString kEnglishTitle = QStringLiteral("Vorelix");
const QString kGermanTitle = QStringLiteral("Quirvantor");

QString Whole(std::optional<double> value) {
  return value ? Text(*value) : kBelowRange;
}

}  // namespace

// The exit sequence ends the process at once, as the program always has:
// std::_Exit runs no destructors and no atexit handlers, so nothing of Qt's
// teardown can show or block after the last fade.
TFRMquirvantor::TFRMquirvantor(QWidget* parent)
    : QWidget(parent), exitAction_([] { std::_Exit(EXIT_SUCCESS); }) {
  setObjectName(QStringLiteral("FRMquirvantor"));
  MakeFixedWindow(this, QSize(297, 429));
  move(253, 127);
  setWindowTitle(kEnglishTitle);

  // Created in tab order.
  buildRamGroup();
  buildAirflowGroup();
  buildRatingGroup();
  buildCpuGroup();
  MakeLabel(this, "Label4", QPoint(16, 400), QStringLiteral("Version 1.5"));
  BTNbeenden = MakeButton(this, "BTNbeenden", QRect(111, 400, 75, 25));
  BTNabout = MakeButton(this, "BTNabout", QRect(240, 400, 43, 17), QStringLiteral("About"));

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(2000);
  Timer1->start();

  ratingPair_ = std::make_unique<ConversionPair>(
      this, EDITmhz, EDITrating, [](double mhz) { return Whole(calc::RatingOfClock(mhz)); },
      [](double rating) { return Whole(calc::ClockOfRating(rating)); });
  airflowPair_ = std::make_unique<ConversionPair>(
      this, EDITcfm, EDITmmmh, [](double cfm) { return Text(calc::CubicMetresPerHour(cfm)); },
      [](double m3h) { return Text(calc::CubicFeetPerMinute(m3h)); });

  connectHandlers();
}

void TFRMquirvantor::buildRamGroup() {
  GBOXram = MakeGroup(this, "GBOXram", QStringLiteral("RAM"), QRect(8, 8, 281, 73));
  EDITns = MakeEdit(GBOXram, "EDITns", QRect(8, 16, 25, 21), 3);
  MakeLabel(GBOXram, "Label1", QPoint(32, 16), QStringLiteral("ns"), FontKind::Large);
  COBram = MakeCombo(GBOXram, "COBram", QRect(112, 16, 49, 21),
                     {QStringLiteral("SDR"), QStringLiteral("DDR"), QStringLiteral("QDR")});
  COBram->setSelectedIndex(static_cast<int>(calc::MemoryType::Ddr));
  BTNumrechnen = MakeButton(GBOXram, "BTNumrechnen", QRect(232, 16, 41, 25), QStringLiteral("="),
                            FontKind::LargeBold);
  EDITnsmhz = MakeDisplay(GBOXram, "EDITnsmhz", QRect(8, 40, 49, 21));
  MakeLabel(GBOXram, "Label2", QPoint(56, 40), QStringLiteral("MHz"), FontKind::Large);
  EDITmhz1 = MakeDisplay(GBOXram, "EDITmhz1", QRect(112, 40, 49, 21));
  MakeLabel(GBOXram, "Label3", QPoint(160, 40), QStringLiteral("MHz (eff.)"), FontKind::Large);
}

void TFRMquirvantor::buildAirflowGroup() {
  GroupBox1 = MakeGroup(this, "GroupBox1", QStringLiteral("CFM <--> m³/h"), QRect(8, 88, 281, 49));
  EDITcfm = MakeEdit(GroupBox1, "EDITcfm", QRect(8, 16, 49, 21), 6);
  MakeLabel(GroupBox1, "Label12", QPoint(56, 16), QStringLiteral("CFM"), FontKind::Large);
  MakeLabel(GroupBox1, "Label14", QPoint(104, 16), QStringLiteral("="), FontKind::LargeBold);
  EDITmmmh = MakeEdit(GroupBox1, "EDITmmmh", QRect(128, 16, 49, 21), 6);
  MakeLabel(GroupBox1, "Label13", QPoint(176, 16), QStringLiteral("m³/h"), FontKind::Large);
  // No handler: clicking it takes the focus off the field, whose exit converts.
  Button1 = MakeButton(GroupBox1, "Button1", QRect(232, 16, 41, 25), QStringLiteral("="),
                       FontKind::LargeBold);
}

void TFRMquirvantor::buildRatingGroup() {
  GBOXrating = MakeGroup(this, "GBOXrating", QStringLiteral("Rating"), QRect(8, 144, 281, 73));
  LBLmhz = MakeLabel(GBOXrating, "LBLmhz", QPoint(8, 16));
  EDITmhz = MakeEdit(GBOXrating, "EDITmhz", QRect(112, 16, 41, 21), 6);
  MakeLabel(GBOXrating, "Label11", QPoint(152, 16), QStringLiteral("MHz"), FontKind::Large);
  MakeLabel(GBOXrating, "LBLrating", QPoint(8, 40), QStringLiteral("P-Rating"));
  EDITrating = MakeEdit(GBOXrating, "EDITrating", QRect(112, 40, 41, 21), 6);
  MakeLabel(GBOXrating, "Label15", QPoint(152, 40), QStringLiteral("+"), FontKind::Large);
  // No handler, as Button1: the field's exit converts.
  BTNrating = MakeButton(GBOXrating, "BTNrating", QRect(232, 16, 41, 25), QStringLiteral("="),
                         FontKind::LargeBold);
}

void TFRMquirvantor::buildCpuGroup() {
  GBOXcpu = MakeGroup(this, "GBOXcpu", QStringLiteral("CPU"), QRect(8, 224, 281, 169));
  LBLmulti = MakeLabel(GBOXcpu, "LBLmulti", QPoint(8, 16));
  EDITmulti = MakeEdit(GBOXcpu, "EDITmulti", QRect(88, 16, 33, 21), 4);
  LBLfsb = MakeLabel(GBOXcpu, "LBLfsb", QPoint(8, 40));
  COBfsb = MakeCombo(GBOXcpu, "COBfsb", QRect(88, 40, 65, 21), {});
  COBfsb->setTypingLimit(6);
  MakeLabel(GBOXcpu, "Label6", QPoint(160, 40), QStringLiteral("MHz"), FontKind::Large);
  LBLcputyp = MakeLabel(GBOXcpu, "LBLcputyp", QPoint(8, 64));
  QStringList types;
  for (const calc::ProcessorType& type : calc::ProcessorTypeTable)
    types << QString::fromUtf8(type.name.data(), static_cast<qsizetype>(type.name.size()));
  COBcputyp = MakeCombo(GBOXcpu, "COBcputyp", QRect(88, 64, 137, 21), types);
  LBLvcore = MakeLabel(GBOXcpu, "LBLvcore", QPoint(8, 88));
  EDITvcore = MakeEdit(GBOXcpu, "EDITvcore", QRect(88, 88, 49, 21), 5);
  MakeLabel(GBOXcpu, "Label19", QPoint(144, 88), QStringLiteral("Volt"), FontKind::Large);
  BTNteiler = MakeButton(GBOXcpu, "BTNteiler", QRect(232, 48, 43, 17));
  BTNrechnen = MakeButton(GBOXcpu, "BTNrechnen", QRect(232, 16, 41, 25), QStringLiteral("="),
                          FontKind::LargeBold);
  LBLpower = MakeLabel(GBOXcpu, "LBLpower", QPoint(224, 104));
  MakeLabel(GBOXcpu, "Label5", QPoint(8, 120), QStringLiteral("CPU:"));
  MakeLabel(GBOXcpu, "Label8", QPoint(80, 120), QStringLiteral("AGP:"));
  MakeLabel(GBOXcpu, "Label7", QPoint(152, 120), QStringLiteral("PCI:"));
  LBLdissipation = MakeLabel(GBOXcpu, "LBLdissipation", QPoint(224, 120));
  EDITcpu = MakeDisplay(GBOXcpu, "EDITcpu", QRect(8, 136, 49, 21));
  EDITagp = MakeDisplay(GBOXcpu, "EDITagp", QRect(80, 136, 49, 21));
  EDITpci = MakeDisplay(GBOXcpu, "EDITpci", QRect(152, 136, 49, 21));
  EDITabwaerme = MakeDisplay(GBOXcpu, "EDITabwaerme", QRect(224, 136, 49, 21));
}

template <typename Sender, typename Signal>
void TFRMquirvantor::bind(Sender* sender, Signal signal, void (TFRMquirvantor::*handler)()) {
  connect(sender, signal, this, [this, handler] { Guarded(this, [this, handler] { (this->*handler)(); }); });
}

void TFRMquirvantor::connectHandlers() {
  connect(Timer1, &QTimer::timeout, this, &TFRMquirvantor::Timer1Timer);
  bind(BTNbeenden, &QPushButton::clicked, &TFRMquirvantor::BTNbeendenClick);
  bind(BTNabout, &QPushButton::clicked, &TFRMquirvantor::BTNaboutClick);
  bind(BTNumrechnen, &QPushButton::clicked, &TFRMquirvantor::BTNumrechnenClick);
  bind(BTNrechnen, &QPushButton::clicked, &TFRMquirvantor::BTNrechnenClick);
  bind(BTNteiler, &QPushButton::clicked, &TFRMquirvantor::BTNteilerClick);
  bind(COBcputyp, &ComboBox::closedUp, &TFRMquirvantor::COBcputypCloseUp);
  bind(EDITmhz, &Edit::clicked, &TFRMquirvantor::EDITmhzClick);
  bind(EDITmhz, &Edit::exited, &TFRMquirvantor::EDITmhzExit);
  bind(EDITrating, &Edit::clicked, &TFRMquirvantor::EDITratingClick);
  bind(EDITrating, &Edit::exited, &TFRMquirvantor::EDITratingExit);
  bind(EDITcfm, &Edit::clicked, &TFRMquirvantor::EDITcfmClick);
  bind(EDITcfm, &Edit::exited, &TFRMquirvantor::EDITcfmExit);
  bind(EDITmmmh, &Edit::clicked, &TFRMquirvantor::EDITmmmhClick);
  bind(EDITmmmh, &Edit::exited, &TFRMquirvantor::EDITmmmhExit);
}

void TFRMquirvantor::attachDialogs(TFRMabout* about, TFRMteiler* teiler) {
  about_ = about;
  teiler_ = teiler;
}

void TFRMquirvantor::setExitAction(std::function<void()> action) { exitAction_ = std::move(action); }

void TFRMquirvantor::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Without a window manager a window never becomes active by itself.
  activateWindow();
  QTimer::singleShot(0, this, &TFRMquirvantor::FormActivate);
}

void TFRMquirvantor::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
  if (event->type() == QEvent::LocaleChange) ReadSystemDecimalMark();
}

void TFRMquirvantor::closeEvent(QCloseEvent* event) {
  // The window system's close request ends the program the program's own way.
  event->ignore();
  Guarded(this, [this] { BTNbeendenClick(); });
}

void TFRMquirvantor::FormActivate() {
  if (started_) return;
  started_ = true;
  DecimalComma = numtext::ProbeDecimalComma(SystemDecimalMark());
  ApplyLanguage();
  refillFsb();
}

void TFRMquirvantor::ApplyLanguage() {
  const bool comma = DecimalComma;
  setWindowTitle(comma ? kGermanTitle : kEnglishTitle);
  SetLabelText(LBLmhz, Tr(comma, "CPU clock", "tatsächlicher Takt"));
  SetLabelText(LBLmulti, Tr(comma, "Multiplier", "Multiplikator"));
  SetLabelText(LBLfsb, Tr(comma, "FSB clock", "Bustakt"));
  SetLabelText(LBLcputyp, Tr(comma, "CPU type", "Prozessortyp"));
  SetLabelText(LBLvcore, Tr(comma, "CORE voltage", "Corespannung"));
  SetLabelText(LBLdissipation, Tr(comma, "Dissipation", "Abwärme"));
  SetLabelText(LBLpower, Tr(comma, "Power", ""));
  BTNbeenden->setText(Tr(comma, "Close", "Beenden"));
  BTNteiler->setText(Tr(comma, "Divider", "Teiler"));
  applyAccessibleNames(comma);
  if (about_) about_->ApplyLanguage(comma);
  if (teiler_) teiler_->ApplyLanguage(comma);
}

// Screen readers hear a field by its group and label, and an "=" button by
// what it calculates.
void TFRMquirvantor::applyAccessibleNames(bool comma) {
  struct Name {
    QWidget* control;
    const char* english;
    const char* german;
  };
  const Name names[] = {
      {EDITns, "RAM: Access time (ns)", "RAM: Zugriffszeit (ns)"},
      {COBram, "RAM: Memory type", "RAM: Speichertyp"},
      {BTNumrechnen, "RAM: Calculate the memory clock", "RAM: Speichertakt berechnen"},
      {EDITnsmhz, "RAM: Memory clock (MHz)", "RAM: Speichertakt (MHz)"},
      {EDITmhz1, "RAM: Effective clock (MHz)", "RAM: Effektiver Takt (MHz)"},
      {EDITcfm, "CFM <--> m³/h: CFM", "CFM <--> m³/h: CFM"},
      {EDITmmmh, "CFM <--> m³/h: m³/h", "CFM <--> m³/h: m³/h"},
      {Button1, "CFM <--> m³/h: Convert the airflow", "CFM <--> m³/h: Luftstrom umrechnen"},
      {EDITmhz, "Rating: CPU clock (MHz)", "Rating: tatsächlicher Takt (MHz)"},
      {EDITrating, "Rating: P-Rating", "Rating: P-Rating"},
      {BTNrating, "Rating: Convert clock and rating", "Rating: Takt und Rating umrechnen"},
      {EDITmulti, "CPU: Multiplier", "CPU: Multiplikator"},
      {COBfsb, "CPU: FSB clock (MHz)", "CPU: Bustakt (MHz)"},
      {COBcputyp, "CPU: CPU type", "CPU: Prozessortyp"},
      {EDITvcore, "CPU: CORE voltage (Volt)", "CPU: Corespannung (Volt)"},
      {BTNteiler, "CPU: Divider settings", "CPU: Teiler einstellen"},
      {BTNrechnen, "CPU: Calculate clocks and dissipation", "CPU: Takte und Abwärme berechnen"},
      {EDITcpu, "CPU: CPU clock (MHz)", "CPU: Prozessortakt (MHz)"},
      {EDITagp, "CPU: AGP clock (MHz)", "CPU: AGP-Takt (MHz)"},
      {EDITpci, "CPU: PCI clock (MHz)", "CPU: PCI-Takt (MHz)"},
      {EDITabwaerme, "CPU: Dissipation (Watt)", "CPU: Abwärme (Watt)"},
  };
  for (const Name& name : names) {
    const QString text = Tr(comma, name.english, name.german);
    name.control->setAccessibleName(text);
    // On Linux a list is heard by its text; the name goes with its edit field.
    if (auto* list = qobject_cast<ComboBox*>(name.control)) list->lineEdit()->setAccessibleName(text);
  }
}

void TFRMquirvantor::refillFsb() {
  COBfsb->clear();
  QStringList items{QStringLiteral("100.00"), QStringLiteral("133.33"), QStringLiteral("166.67"),
                    QStringLiteral("200.00")};
  if (DecimalComma) items.replaceInStrings(QStringLiteral("."), QStringLiteral(","));
  COBfsb->addItems(items);
  COBfsb->setSelectedIndex(ComboBox::kNone);
  COBfsb->setProgramText(items[1]);
}

void TFRMquirvantor::Timer1Timer() {
  const bool comma = DecimalComma;
  const QString& title = comma ? kGermanTitle : kEnglishTitle;
  const QString pushed = QString(comma ? 75 : 82, u' ') + title;
  setWindowTitle(windowTitle() == title ? pushed : title);
}

void TFRMquirvantor::BTNbeendenClick() {
  setEnabled(false);
  Timer1->stop();
  setWindowTitle(QStringLiteral("BYE BYE!"));
  FadeOut(this);
  exitAction_();
}

void TFRMquirvantor::BTNumrechnenClick() {
  const double ns = Number(EDITns->text(), this);
  const double clock = calc::MemoryClock(ns);
  EDITnsmhz->setProgramText(Text(clock));
  const double effective =
      calc::EffectiveClock(clock, static_cast<calc::MemoryType>(COBram->selectedIndex()));
  if (effective != 0) EDITmhz1->setProgramText(Text(effective));
}

void TFRMquirvantor::BTNrechnenClick() {
  if (EDITmulti->text().isEmpty()) {
    const double mhz = Number(EDITmhz->text(), this);
    const double fsb = Number(COBfsb->currentText(), this);
    EDITmulti->setProgramText(Text(calc::Multiplier(mhz, fsb)));
  }
  const double mult = Number(EDITmulti->text(), this);
  const double fsb = Number(COBfsb->currentText(), this);
  const calc::DividerSettings settings = teiler_->settings();
  const calc::BusClocks clocks = calc::DivideBusClocks(fsb, settings, ReadingOver(this));
  EDITcpu->setProgramText(Text(calc::CpuClock(mult, fsb)));
  EDITagp->setProgramText(Text(numtext::RoundTo(clocks.agp.mhz, 100)));
  EDITpci->setProgramText(Text(numtext::RoundTo(clocks.pci.mhz, 100)));
  powerStep(mult, fsb);
}

void TFRMquirvantor::powerStep(double mult, double fsb) {
  if (EDITvcore->text().isEmpty()) return;
  CoreVoltage = Number(EDITvcore->text(), this);
  EDITabwaerme->setProgramText(Text(calc::Dissipation(CoreVoltage, fsb, mult, HeatFactor)) +
                               QStringLiteral("W"));
}

void TFRMquirvantor::COBcputypCloseUp() {
  const int index = COBcputyp->selectedIndex();
  if (index != ComboBox::kNone) {
    const calc::ProcessorType& type = calc::ProcessorTypeTable.at(static_cast<std::size_t>(index));
    HeatFactor = type.heatFactor;
    CoreVoltage = type.coreVoltage;
  }
  EDITvcore->setProgramText(Text(CoreVoltage));
}

void TFRMquirvantor::BTNteilerClick() { showDialog(teiler_); }
void TFRMquirvantor::BTNaboutClick() { showDialog(about_); }

void TFRMquirvantor::showDialog(FadingDialog* dialog) {
  ShowDialogCentred(dialog);
  // Without a window manager Qt leaves the main window inactive afterwards.
  activateWindow();
}

void TFRMquirvantor::EDITmhzClick() { ratingPair_->click(EDITmhz); }
void TFRMquirvantor::EDITmhzExit() { ratingPair_->leave(EDITmhz); }
void TFRMquirvantor::EDITratingClick() { ratingPair_->click(EDITrating); }
void TFRMquirvantor::EDITratingExit() { ratingPair_->leave(EDITrating); }
void TFRMquirvantor::EDITcfmClick() { airflowPair_->click(EDITcfm); }
void TFRMquirvantor::EDITcfmExit() { airflowPair_->leave(EDITcfm); }
void TFRMquirvantor::EDITmmmhClick() { airflowPair_->click(EDITmmmh); }
void TFRMquirvantor::EDITmmmhExit() { airflowPair_->leave(EDITmmmh); }

}  // namespace ui
