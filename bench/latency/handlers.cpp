// SPDX-License-Identifier: GPL-3.0-or-later
#include "latency/handlers.h"

#include <QPushButton>
#include <benchmark/benchmark.h>
#include <functional>

#include "ui/combo.h"
#include "ui/edit.h"

namespace bench {

namespace {

// One benchmark: prepare runs before the timing starts, act is what is timed, and result names the
// edit that Run checks afterwards.
struct Case {
  std::string name;
  std::function<void(Windows&)> prepare;  // the inputs, typed once
  std::function<void(Windows&)> act;      // what the user's action sets off
  const char* result;                     // a field the handler writes
};

void Type(Windows& w, const char* field, const char* text) {
  w.find<ui::Edit>(field)->setProgramText(QString::fromLatin1(text));
}

// The lambda keeps the bare pointer, so the name must outlive the benchmark; the callers pass
// string literals. The same holds for Leave and Exit.
std::function<void(Windows&)> Click(const char* button) {
  return [button](Windows& w) { w.find<QPushButton>(button)->click(); };
}

// Leaving the field for another control of the window.
std::function<void(Windows&)> Leave(const char* field) {
  return [field](Windows& w) { Q_EMIT w.find<ui::Edit>(field)->exited(); };
}

// Typing into field and leaving it should fill partner: Exit("EDITmhz", "1533", "EDITrating")
// becomes "handler/EDITmhz.exit" and is checked through EDITrating.
Case Exit(const char* field, const char* text, const char* partner) {
  return {std::string("handler/") + field + ".exit", [=](Windows& w) { Type(w, field, text); }, Leave(field),
          partner};
}

// The library may call this several times for one case, to find the iteration count and for each
// repetition, so prepare must be repeatable. Looking up the controls by name throws if one is
// missing.
void Run(benchmark::State& state, Windows& w, const Case& c) {
  c.prepare(w);
  ui::Edit* result = w.find<ui::Edit>(c.result);
  // The cases share one set of windows; without this, text left by an earlier run would pass for
  // this handler's result.
  result->clear();
  // Taken after prepare, so that just the boxes answered during the timed loop count as errors.
  const int boxes = w.boxes();
  for (auto _ : state) c.act(w);
  if (w.boxes() != boxes) state.SkipWithError("the handler reported an error");
  else if (result->text().isEmpty()) state.SkipWithError("the handler wrote no result");
  else state.SetLabel(std::string(c.result) + " = " + result->text().toStdString());
}

}  // namespace

std::vector<std::string> RegisterHandlerBenchmarks(Windows& windows) {
  const std::vector<Case> cases = {
      {"handler/BTNumrechnen", [](Windows& w) { Type(w, "EDITns", "6"); }, Click("BTNumrechnen"),
       "EDITmhz1"},
      {"handler/BTNrechnen",
       [](Windows& w) {
         Type(w, "EDITmulti", "13.5");
         w.find<ui::ComboBox>("COBfsb")->setProgramText(QStringLiteral("133.33"));
         // Picking a processor type loads its heat factor, so the power step runs.
         auto* type = w.find<ui::ComboBox>("COBcputyp");
         type->setSelectedIndex(0);
         Q_EMIT type->closedUp();
         Type(w, "EDITvcore", "1.75");
       },
       Click("BTNrechnen"), "EDITabwaerme"},
      Exit("EDITmhz", "1533", "EDITrating"),
      Exit("EDITrating", "1800", "EDITmhz"),
      Exit("EDITcfm", "35.5", "EDITmmmh"),
      Exit("EDITmmmh", "60.35", "EDITcfm"),
  };
  std::vector<std::string> names;
  for (const Case& c : cases) {
    // The case is copied because cases is gone once this function returns, while windows is held
    // by reference and must outlive the benchmark run.
    benchmark::RegisterBenchmark(c.name.c_str(), [&windows, c](benchmark::State& s) { Run(s, windows, c); })
        ->Unit(benchmark::kMicrosecond);
    names.push_back(c.name);
  }
  return names;
}

}  // namespace bench
