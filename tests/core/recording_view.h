// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Views that answer from a table of control states and write down every
// call, in one log for all windows, so that a test sees the order across
// them ("main setText EDITcpu=1800", "teiler showModal"). Collapsed()
// writes a run of opacity steps one apart as one line, "teiler fade 0..255".
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "behaviour/view.h"

namespace behaviourtest {

using Log = std::vector<std::string>;

template <typename Interface>
class Recording : public Interface {
 public:
  Recording(std::string name, Log& log) : name_(std::move(name)), log_(log) {}

  // What the user typed or ticked.
  std::map<std::string, std::string, std::less<>> texts;
  std::map<std::string, bool, std::less<>> ticks;
  // The next read of this control fails as no error of the program's does.
  std::string failingRead;
  std::string caption;

  std::string text(std::string_view control) const override {
    if (control == failingRead) throw std::bad_alloc();
    const auto found = texts.find(control);
    return found == texts.end() ? std::string() : found->second;
  }
  void setText(std::string_view control, std::string_view text) override {
    texts[std::string(control)] = std::string(text);
    note("setText " + std::string(control) + "=" + std::string(text));
  }
  bool checked(std::string_view control) const override {
    const auto found = ticks.find(control);
    return found != ticks.end() && found->second;
  }
  void setAccessibleName(std::string_view control, std::string_view name) override {
    accessibleNames[std::string(control)] = std::string(name);
  }
  void setCaption(std::string_view text) override {
    caption = std::string(text);
    note("setCaption " + caption);
  }
  void setOpacity(int alpha) override { note("opacity " + std::to_string(alpha)); }
  void showBox(behaviour::Box kind, std::string_view boxCaption, std::string_view text) override {
    note(std::string(kind == behaviour::Box::Error ? "error" : "box") + " [" + std::string(boxCaption) + "] " +
         std::string(text));
  }

  std::map<std::string, std::string, std::less<>> accessibleNames;

 protected:
  void note(const std::string& call) { log_.push_back(name_ + " " + call); }

 private:
  std::string name_;
  Log& log_;
};

class RecordingMain : public Recording<behaviour::MainView> {
 public:
  using Recording::Recording;
  behaviour::Rect outer{253, 127, 303, 458};
  std::map<std::string, std::vector<std::string>, std::less<>> items;
  std::map<std::string, int, std::less<>> selections;

  void setItems(std::string_view list, std::span<const std::string> newItems) override {
    items[std::string(list)].assign(newItems.begin(), newItems.end());
    texts[std::string(list)].clear();
    note("setItems " + std::string(list));
  }
  void setSelection(std::string_view list, int item) override { selections[std::string(list)] = item; }
  void setRole(std::string_view field, behaviour::Role role) override {
    note("setRole " + std::string(field) + (role == behaviour::Role::Input ? "=input" : "=output"));
  }
  void setEnabled(bool enabled) override { note(enabled ? "enable" : "disable"); }
  void stopTimer() override { note("stopTimer"); }
  behaviour::Rect outerRect() const override { return outer; }
  void end() override { note("end"); }
};

class RecordingDialog : public Recording<behaviour::DialogView> {
 public:
  using Recording::Recording;
  behaviour::Size outer{216, 219};
  bool mapped = true;

  behaviour::Size outerSize() const override { return outer; }
  void moveTo(behaviour::Point at) override {
    note("moveTo " + std::to_string(at.x) + "," + std::to_string(at.y));
  }
  void showModal() override { note("showModal"); }
  void close() override { note("close"); }
  bool onScreen() const override { return mapped; }
  void awaitFirstFrame() override { note("awaitFirstFrame"); }
  void setClientHeight(int height) override { note("setClientHeight " + std::to_string(height)); }
  void moveControl(std::string_view control, int top) override {
    note("moveControl " + std::string(control) + " " + std::to_string(top));
  }
  void showGroup(std::string_view group, bool shown) override {
    note(std::string(shown ? "showGroup " : "hideGroup ") + std::string(group));
  }
};

// The log with each run of opacity steps of one window, one apart in one
// direction, as "NAME fade FROM..TO"; a lone step stays "NAME opacity N".
Log Collapsed(const Log& log);

}  // namespace behaviourtest
