// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows' views in the page. The page's script draws the controls and
// reports what the user types and ticks; the views keep those states, so
// that a handler reads what is in the fields, and write every change the
// behaviour makes into the script of the event, which the page plays out
// when the event is over.
#include <map>
#include <string>
#include <string_view>

#include "behaviour/view.h"
#include "forms/form.h"
#include "web/script.h"

namespace web {

template <typename Interface>
class PageView : public Interface {
 public:
  PageView(const forms::Form& form, std::string_view window, Script& script)
      : window_(window), script_(script) {
    for (const forms::Control& row : form.controls) {
      std::string text(row.text);
      if (row.kind == forms::Kind::List && row.selected != forms::kNoItem)
        text = std::string(row.items[static_cast<std::size_t>(row.selected)]);
      texts_[std::string(row.name)] = text;
      checked_[std::string(row.name)] = row.checked;
    }
  }

  // What the user did, reported by the page.
  void typed(std::string_view control, std::string_view text) { texts_[std::string(control)] = std::string(text); }
  void ticked(std::string_view control, bool checked) { checked_[std::string(control)] = checked; }

  std::string text(std::string_view control) const override {
    const auto found = texts_.find(control);
    return found == texts_.end() ? std::string() : found->second;
  }
  void setText(std::string_view control, std::string_view text) override {
    texts_[std::string(control)] = std::string(text);
    step("text", control, Quoted(text));
  }
  bool checked(std::string_view control) const override {
    const auto found = checked_.find(control);
    return found != checked_.end() && found->second;
  }
  void setAccessibleName(std::string_view control, std::string_view name) override {
    step("name", control, Quoted(name));
  }
  void setCaption(std::string_view caption) override { step("caption", {}, Quoted(caption)); }
  void setOpacity(int alpha) override { script_.opacity(window_, alpha); }
  void showBox(behaviour::Box kind, std::string_view caption, std::string_view text) override {
    script_.add("\"op\":\"box\",\"w\":" + Quoted(window_) + ",\"kind\":\"" +
                (kind == behaviour::Box::Error ? "error" : "plain") + "\",\"caption\":" + Quoted(caption) +
                ",\"v\":" + Quoted(text));
  }

 protected:
  // One step of this window: its operation, the control if any, its value.
  void step(std::string_view op, std::string_view control, std::string_view value = {}) {
    std::string members = "\"op\":" + Quoted(op) + ",\"w\":" + Quoted(window_);
    if (!control.empty()) members += ",\"c\":" + Quoted(control);
    if (!value.empty()) members += ",\"v\":" + std::string(value);
    script_.add(std::move(members));
  }
  void clearText(std::string_view control) { texts_[std::string(control)].clear(); }

 private:
  std::string window_;
  Script& script_;
  std::map<std::string, std::string, std::less<>> texts_;
  std::map<std::string, bool, std::less<>> checked_;
};

class MainPageView : public PageView<behaviour::MainView> {
 public:
  using PageView::PageView;

  // Where the page draws the main window, in page pixels, frame included.
  void placed(behaviour::Rect outer) { outer_ = outer; }
  bool ended() const { return ended_; }

  void setItems(std::string_view list, std::span<const std::string> items) override;
  void setSelection(std::string_view list, int item) override { step("selection", list, std::to_string(item)); }
  void setRole(std::string_view field, behaviour::Role role) override {
    step("role", field, role == behaviour::Role::Input ? "\"input\"" : "\"output\"");
  }
  void setEnabled(bool enabled) override { step("enabled", {}, enabled ? "true" : "false"); }
  void stopTimer() override { step("stopTimer", {}); }
  behaviour::Rect outerRect() const override { return outer_; }
  void end() override {
    ended_ = true;
    step("end", {});
  }

 private:
  behaviour::Rect outer_;
  bool ended_ = false;
};

class DialogPageView : public PageView<behaviour::DialogView> {
 public:
  // The frame the page draws around a dialog: borders of 3 pixels and a
  // caption bar, 27 pixels of height in all, as the layout was drawn with.
  static constexpr int kFrameWidth = 6;
  static constexpr int kFrameHeight = 27;

  DialogPageView(const forms::Form& form, std::string_view window, Script& script)
      : PageView(form, window, script), client_{form.client.width, form.client.height} {}

  // The page has drawn the dialog since it was shown.
  void drawn() { drawn_ = open_; }

  behaviour::Size outerSize() const override { return {client_.width + kFrameWidth, client_.height + kFrameHeight}; }
  void moveTo(behaviour::Point at) override {
    step("move", {}, "[" + std::to_string(at.x) + "," + std::to_string(at.y) + "]");
  }
  void showModal() override {
    open_ = true;
    drawn_ = false;
    step("modal", {});
  }
  void close() override {
    open_ = false;
    drawn_ = false;
    step("close", {});
  }
  bool onScreen() const override { return drawn_; }
  // The page reports the activation only after the dialog's first frame.
  void awaitFirstFrame() override {}
  void setClientHeight(int height) override {
    client_.height = height;
    step("height", {}, std::to_string(height));
  }
  void moveControl(std::string_view control, int top) override { step("top", control, std::to_string(top)); }
  void showGroup(std::string_view group, bool shown) override { step("group", group, shown ? "true" : "false"); }

 private:
  forms::Size client_;
  bool open_ = false;
  bool drawn_ = false;
};

}  // namespace web
