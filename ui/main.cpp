// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>

#include "forms/main_form.h"
#include "groups/conversions.h"
#include "groups/ram.h"
#include "numtext/reading.h"
#include "ui/about.h"
#include "ui/combo.h"
#include "ui/controls.h"
#include "ui/conversion_pair.h"
#include "ui/edit.h"
#include "ui/fade.h"
#include "ui/guard.h"
#include "ui/teiler.h"

namespace ui {

// The exit sequence ends the process at once, as the program always has:
// std::_Exit runs no destructors and no atexit handlers, so nothing of Qt's
// teardown can show or block after the last fade.
TFRMquirvantor::TFRMquirvantor(MarkSource systemMark, QWidget* parent)
    : QWidget(parent),
      markSource_(std::move(systemMark)),
      exitAction_([] { std::_Exit(EXIT_SUCCESS); }),
      systemMark_(markSource_()) {
  const forms::Form& form = forms::MainForm();
  setObjectName(FromUtf8(form.name));
  MakeFixedWindow(this, QSize(form.client.width, form.client.height));
  move(form.design.left, form.design.top);
  setWindowTitle(FromUtf8(form.caption));
  BuildControls(this, form);
  findControls();

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(2000);
  Timer1->start();

  connectHandlers();
}

void TFRMquirvantor::findControls() {
  BTNbeenden = Control<QPushButton>(this, "BTNbeenden");
  BTNabout = Control<QPushButton>(this, "BTNabout");
  EDITns = Control<Edit>(this, "EDITns");
  COBram = Control<ComboBox>(this, "COBram");
  BTNumrechnen = Control<QPushButton>(this, "BTNumrechnen");
  EDITcfm = Control<Edit>(this, "EDITcfm");
  EDITmmmh = Control<Edit>(this, "EDITmmmh");
  EDITmhz = Control<Edit>(this, "EDITmhz");
  EDITrating = Control<Edit>(this, "EDITrating");
  EDITmulti = Control<Edit>(this, "EDITmulti");
  COBfsb = Control<ComboBox>(this, "COBfsb");
  COBcputyp = Control<ComboBox>(this, "COBcputyp");
  EDITvcore = Control<Edit>(this, "EDITvcore");
  BTNteiler = Control<QPushButton>(this, "BTNteiler");
  BTNrechnen = Control<QPushButton>(this, "BTNrechnen");
  for (std::size_t i = 0; i < written_.size(); ++i)
    written_[i] = Control<Edit>(this, groups::NameOf(static_cast<groups::Field>(i)));
}

template <typename Sender, typename Signal>
void TFRMquirvantor::bind(Sender* sender, Signal signal, void (TFRMquirvantor::*handler)()) {
  connect(sender, signal, this, [this, handler] { Guarded(this, [this, handler] { (this->*handler)(); }); });
}

void TFRMquirvantor::connectHandlers() {
  bind(Timer1, &QTimer::timeout, &TFRMquirvantor::Timer1Timer);
  bind(BTNbeenden, &QPushButton::clicked, &TFRMquirvantor::BTNbeendenClick);
  bind(BTNabout, &QPushButton::clicked, &TFRMquirvantor::BTNaboutClick);
  bind(BTNumrechnen, &QPushButton::clicked, &TFRMquirvantor::BTNumrechnenClick);
  bind(BTNrechnen, &QPushButton::clicked, &TFRMquirvantor::BTNrechnenClick);
  bind(BTNteiler, &QPushButton::clicked, &TFRMquirvantor::BTNteilerClick);
  bind(COBcputyp, &ComboBox::closedUp, &TFRMquirvantor::COBcputypCloseUp);
  // Button1 and BTNrating have no handler: clicking one takes the focus off
  // the field, whose exit converts.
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
  QTimer::singleShot(0, this, [this] { Guarded(this, [this] { FormActivate(); }); });
}

void TFRMquirvantor::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Guarded(this, [this] { FormActivate(); });
  if (event->type() == QEvent::LocaleChange) Guarded(this, [this] { systemMark_ = markSource_(); });
}

void TFRMquirvantor::closeEvent(QCloseEvent* event) {
  // The window system's close request ends the program the program's own way.
  event->ignore();
  Guarded(this, [this] { BTNbeendenClick(); });
}

numtext::Reading TFRMquirvantor::reading() {
  return {DecimalComma, systemMark_, [this](std::string_view message) { ShowPlainMessage(this, message); }};
}

groups::Sink TFRMquirvantor::sink() {
  return [this](groups::Field field, std::string text) {
    written_[static_cast<std::size_t>(field)]->setProgramText(FromUtf8(text));
  };
}

void TFRMquirvantor::FormActivate() {
  if (started_) return;
  started_ = true;
  DecimalComma = numtext::ProbeDecimalComma(systemMark_);
  ApplyLanguage();
  refillFsb();
}

void TFRMquirvantor::ApplyLanguage() {
  setWindowTitle(FromUtf8(language()(forms::kTitle)));
  ApplyTexts(this, forms::MainTexts(), language());
  ApplyAccessibleNames(this, forms::MainAccessibleNames(), language());
  if (about_) about_->ApplyLanguage(language());
  if (teiler_) teiler_->ApplyLanguage(language());
}

void TFRMquirvantor::refillFsb() {
  COBfsb->clear();
  const std::array<std::string, 4> items = forms::FsbItems(DecimalComma);
  for (const std::string& item : items) COBfsb->addItem(FromUtf8(item));
  COBfsb->setSelectedIndex(ComboBox::kNone);
  COBfsb->setProgramText(FromUtf8(items[forms::kFsbShown]));
}

void TFRMquirvantor::Timer1Timer() {
  setWindowTitle(FromUtf8(forms::BlinkedCaption(Utf8(windowTitle()), language())));
}

void TFRMquirvantor::BTNbeendenClick() {
  setEnabled(false);
  Timer1->stop();
  setWindowTitle(FromUtf8(forms::kExitCaption));
  FadeOut(this);
  exitAction_();
}

void TFRMquirvantor::BTNumrechnenClick() {
  groups::Ram(Utf8(EDITns->text()), COBram->selectedIndex(), reading(), sink());
}

void TFRMquirvantor::BTNrechnenClick() {
  const std::string multi = Utf8(EDITmulti->text());
  const std::string mhz = Utf8(EDITmhz->text());
  const std::string fsb = Utf8(COBfsb->currentText());
  const std::string vcore = Utf8(EDITvcore->text());
  groups::Cpu({multi, mhz, fsb, vcore}, teiler_->settings(), processor_, reading(), sink());
}

void TFRMquirvantor::COBcputypCloseUp() {
  groups::ProcessorCloseUp(COBcputyp->selectedIndex(), processor_, DecimalComma, sink());
}

void TFRMquirvantor::BTNteilerClick() { showDialog(teiler_); }
void TFRMquirvantor::BTNaboutClick() { showDialog(about_); }

void TFRMquirvantor::showDialog(FadingDialog* dialog) {
  ShowDialogCentred(dialog);
  // Without a window manager Qt leaves the main window inactive afterwards.
  activateWindow();
}

void TFRMquirvantor::leave(groups::Field field, const Edit* edit) {
  groups::Leave(field, Utf8(edit->text()), reading(), sink());
}

void TFRMquirvantor::EDITmhzClick() { TakeInputRole(EDITmhz, EDITrating); }
void TFRMquirvantor::EDITmhzExit() { leave(groups::Field::EDITmhz, EDITmhz); }
void TFRMquirvantor::EDITratingClick() { TakeInputRole(EDITrating, EDITmhz); }
void TFRMquirvantor::EDITratingExit() { leave(groups::Field::EDITrating, EDITrating); }
void TFRMquirvantor::EDITcfmClick() { TakeInputRole(EDITcfm, EDITmmmh); }
void TFRMquirvantor::EDITcfmExit() { leave(groups::Field::EDITcfm, EDITcfm); }
void TFRMquirvantor::EDITmmmhClick() { TakeInputRole(EDITmmmh, EDITcfm); }
void TFRMquirvantor::EDITmmmhExit() { leave(groups::Field::EDITmmmh, EDITmmmh); }

}  // namespace ui
