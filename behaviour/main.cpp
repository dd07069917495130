// SPDX-License-Identifier: GPL-3.0-or-later
#include "behaviour/main.h"

#include <array>
#include <vector>

#include "behaviour/about.h"
#include "behaviour/fade.h"
#include "behaviour/guard.h"
#include "behaviour/teiler.h"
#include "behaviour/texts.h"
#include "forms/main_form.h"
#include "groups/conversions.h"
#include "groups/ram.h"

namespace behaviour {

namespace {

// The list's items as its table has them; the FSB list, refilled by the
// start-up step, selects nothing that is read.
std::span<const std::string_view> ItemsOf(std::string_view list) {
  const forms::Control* control = forms::Find(forms::MainForm(), list);
  // A name missing from the form's table gives an empty list instead of a null dereference.
  return control ? control->items : std::span<const std::string_view>{};
}

int DesignSelection(std::string_view list) {
  const forms::Control* control = forms::Find(forms::MainForm(), list);
  return control ? control->selected : forms::kNoItem;
}

}  // namespace

// dispatch looks a control's name up in this table. A control without a row is ignored, so a new
// handler takes effect only once it has a row here or in kExits.
const TFRMquirvantor::Handler TFRMquirvantor::kClicks[] = {
    {"BTNbeenden", &TFRMquirvantor::BTNbeendenClick},
    {"BTNumrechnen", &TFRMquirvantor::BTNumrechnenClick},
    {"BTNrechnen", &TFRMquirvantor::BTNrechnenClick},
    {"BTNteiler", &TFRMquirvantor::BTNteilerClick},
    {"BTNabout", &TFRMquirvantor::BTNaboutClick},
    // Button1 and BTNrating have none: a click takes the focus off the
    // field, whose exit converts.
    {"EDITmhz", &TFRMquirvantor::EDITmhzClick},
    {"EDITrating", &TFRMquirvantor::EDITratingClick},
    {"EDITcfm", &TFRMquirvantor::EDITcfmClick},
    {"EDITmmmh", &TFRMquirvantor::EDITmmmhClick},
};

const TFRMquirvantor::Handler TFRMquirvantor::kExits[] = {
    {"EDITmhz", &TFRMquirvantor::EDITmhzExit},
    {"EDITrating", &TFRMquirvantor::EDITratingExit},
    {"EDITcfm", &TFRMquirvantor::EDITcfmExit},
    {"EDITmmmh", &TFRMquirvantor::EDITmmmhExit},
};

// Members are initialised in the order the class declares them, not in the order of this list.
// markSource_ is declared before systemMark_, so it can already be called for the first mark.
TFRMquirvantor::TFRMquirvantor(MainView& view, MarkSource systemMark, std::string boxCaption)
    : view_(view),
      markSource_(std::move(systemMark)),
      boxCaption_(std::move(boxCaption)),
      caption_(forms::MainForm().caption),
      selectedRam_(DesignSelection("COBram")),
      selectedCputyp_(DesignSelection("COBcputyp")),
      systemMark_(markSource_()) {}

// The dialogs are borrowed, not owned. Call this before the first FormActivate, since the texts
// are applied only once, and before a click on BTNrechnen, BTNteiler or BTNabout, whose handlers
// use the pointers without a null check.
void TFRMquirvantor::attachDialogs(TFRMabout& about, TFRMteiler& teiler) {
  about_ = &about;
  teiler_ = &teiler;
}

void TFRMquirvantor::dispatch(std::span<const Handler> handlers, std::string_view control) {
  for (const Handler& handler : handlers)
    if (handler.control == control) Guarded(view_, boxCaption_, [this, &handler] { (this->*handler.run)(); });
}

void TFRMquirvantor::Click(std::string_view control) { dispatch(kClicks, control); }

void TFRMquirvantor::Exit(std::string_view field) {
  // Disabling the window at the exit sequence takes the focus off a field.
  if (!ending_) dispatch(kExits, field);
}

void TFRMquirvantor::CloseUp(std::string_view list) {
  if (list == "COBcputyp") Guarded(view_, boxCaption_, [this] { COBcputypCloseUp(); });
}

void TFRMquirvantor::Picked(std::string_view list, int item) {
  if (list == "COBram") selectedRam_ = item;
  if (list == "COBcputyp") selectedCputyp_ = item;
}

void TFRMquirvantor::Typed(std::string_view list, std::string_view text) {
  // COBfsb is left out because no selection is kept for it: BTNrechnenClick reads its text
  // directly.
  if (list != "COBram" && list != "COBcputyp") return;
  Guarded(view_, boxCaption_, [this, list, text] {
    const int item = forms::ItemIndex(ItemsOf(list), text);
    Picked(list, item);
    view_.setSelection(list, item);
  });
}

void TFRMquirvantor::SettingsChanged() {
  Guarded(view_, boxCaption_, [this] { systemMark_ = markSource_(); });
}

void TFRMquirvantor::CloseRequest() { Guarded(view_, boxCaption_, [this] { BTNbeendenClick(); }); }

numtext::Reading TFRMquirvantor::reading() {
  // Built afresh for each step, so a mark changed by SettingsChanged counts from the next event
  // on. The lambda captures this, so a Reading must not outlive the window.
  return {DecimalComma, systemMark_,
          [this](std::string_view message) { view_.showBox(Box::Plain, boxCaption_, message); }};
}

groups::Sink TFRMquirvantor::sink() {
  return [this](groups::Field field, std::string text) { view_.setText(groups::NameOf(field), text); };
}

void TFRMquirvantor::setCaption(std::string caption) {
  // The copy is kept because the blink works out its next caption from the last one set here, not
  // from what the view shows.
  caption_ = std::move(caption);
  view_.setCaption(caption_);
}

void TFRMquirvantor::FormActivate() {
  Guarded(view_, boxCaption_, [this] {
    if (started_) return;
    // Set before the work, so a start-up step that throws is reported once and not tried again at
    // the next activation.
    started_ = true;
    // Has to come first: language() is derived from DecimalComma, and refillFsb formats its items
    // by it.
    DecimalComma = numtext::ProbeDecimalComma(systemMark_);
    ApplyLanguage();
    refillFsb();
  });
}

void TFRMquirvantor::ApplyLanguage() {
  setCaption(std::string(language()(forms::kTitle)));
  ApplyTexts(view_, forms::MainForm(), forms::MainTexts(), language());
  ApplyAccessibleNames(view_, forms::MainAccessibleNames(), language());
  if (about_) about_->ApplyLanguage(language());
  if (teiler_) teiler_->ApplyLanguage(language());
}

void TFRMquirvantor::refillFsb() {
  const std::array<std::string, 4> items = forms::FsbItems(DecimalComma);
  view_.setItems("COBfsb", items);
  // setItems empties the list's text, so the clock shown at the start is written after it.
  view_.setText("COBfsb", items[forms::kFsbShown]);
}

void TFRMquirvantor::Timer1Timer() {
  Guarded(view_, boxCaption_, [this] { setCaption(forms::BlinkedCaption(caption_, language())); });
}

void TFRMquirvantor::BTNbeendenClick() {
  // Set before the window is disabled: that may take the focus off a field, and Exit would
  // otherwise still convert it.
  ending_ = true;
  view_.setEnabled(false);
  // Stopped before the exit caption is set, so that no later tick blinks it away. end() stays last
  // because nothing of the window runs after it.
  view_.stopTimer();
  setCaption(std::string(forms::kExitCaption));
  FadeOut(view_);
  view_.end();
}

void TFRMquirvantor::BTNumrechnenClick() { groups::Ram(view_.text("EDITns"), selectedRam_, reading(), sink()); }

void TFRMquirvantor::BTNrechnenClick() {
  const std::string multi = view_.text("EDITmulti");
  const std::string mhz = view_.text("EDITmhz");
  // Read as text and not as a selected item, so a typed clock counts just as a listed one does.
  const std::string fsb = view_.text("COBfsb");
  const std::string vcore = view_.text("EDITvcore");
  // settings() reads the divider dialog at this moment, whereas processor_ holds what the last
  // close-up of COBcputyp loaded. Picked and Typed change only the selection, not these values.
  groups::Cpu({multi, mhz, fsb, vcore}, teiler_->settings(), processor_, reading(), sink());
}

void TFRMquirvantor::COBcputypCloseUp() {
  groups::ProcessorCloseUp(selectedCputyp_, processor_, DecimalComma, sink());
}

void TFRMquirvantor::BTNteilerClick() { ShowDialogCentred(*teiler_); }
void TFRMquirvantor::BTNaboutClick() { ShowDialogCentred(*about_); }

// The clicked field becomes the input of its pair and its partner the output. Both are emptied, so
// no old result stands beside a new input. This happens at every click, so a click into a field
// already being filled in also clears it.
void TFRMquirvantor::takeInputRole(groups::Field input) {
  const std::string_view in = groups::NameOf(input);
  const std::string_view out = groups::NameOf(groups::Partner(input));
  view_.setRole(in, Role::Input);
  view_.setRole(out, Role::Output);
  view_.setText(in, "");
  view_.setText(out, "");
}

void TFRMquirvantor::leave(groups::Field field) {
  // The text is read when the focus leaves, and the results go through the sink, so the conversion
  // needs no button handler of its own.
  groups::Leave(field, view_.text(groups::NameOf(field)), reading(), sink());
}

void TFRMquirvantor::EDITmhzClick() { takeInputRole(groups::Field::EDITmhz); }
void TFRMquirvantor::EDITmhzExit() { leave(groups::Field::EDITmhz); }
void TFRMquirvantor::EDITratingClick() { takeInputRole(groups::Field::EDITrating); }
void TFRMquirvantor::EDITratingExit() { leave(groups::Field::EDITrating); }
void TFRMquirvantor::EDITcfmClick() { takeInputRole(groups::Field::EDITcfm); }
void TFRMquirvantor::EDITcfmExit() { leave(groups::Field::EDITcfm); }
void TFRMquirvantor::EDITmmmhClick() { takeInputRole(groups::Field::EDITmmmh); }
void TFRMquirvantor::EDITmmmhExit() { leave(groups::Field::EDITmmmh); }

}  // namespace behaviour
