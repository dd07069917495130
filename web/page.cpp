// SPDX-License-Identifier: GPL-3.0-or-later
// The program in the page: the three windows' behaviour over the page's
// views, and the events the page's script passes on, each by window and
// control name. Every event answers with the script of what it did, which
// the page plays out; nothing of the handlers, no number reading and no
// formatting happens in the page's script.
#include <emscripten/emscripten.h>

#include <memory>
#include <string>
#include <string_view>

#include "behaviour/about.h"
#include "behaviour/main.h"
#include "behaviour/teiler.h"
#include "forms/about_form.h"
#include "forms/box_caption.h"
#include "forms/main_form.h"
#include "forms/teiler_form.h"
#include "numtext/reading.h"
#include "web/page_view.h"
#include "web/tables.h"

namespace web {
namespace {

class Program {
 public:
  explicit Program(char systemMark)
      : mark_(systemMark),
        mainView_(forms::MainForm(), "main", script_),
        aboutView_(forms::AboutForm(), "about", script_),
        teilerView_(forms::TeilerForm(), "teiler", script_),
        // The boxes carry the program's file name up to its first dot, as on the desktop.
        main_(mainView_, [this] { return mark_; }, forms::BoxCaption("quirvantor.wasm")),
        about_(aboutView_, mainView_, main_.boxCaption()),
        teiler_(teilerView_, mainView_, main_.boxCaption()) {
    main_.attachDialogs(about_, teiler_);
  }

  std::string event(std::string_view window, std::string_view event, std::string_view control,
                    std::string_view text, int number) {
    // Nothing of the window runs once the program has ended.
    if (!mainView_.ended()) {
      if (window == "main") mainEvent(event, control, text, number);
      if (window == "about") dialogEvent(about_, aboutView_, event, control, text, number);
      if (window == "teiler") dialogEvent(teiler_, teilerView_, event, control, text, number);
    }
    return script_.take();
  }

  void systemMark(char mark) { mark_ = mark; }
  void placed(behaviour::Rect outer) { mainView_.placed(outer); }
  bool german() const { return main_.decimalComma(); }

 private:
  void mainEvent(std::string_view event, std::string_view control, std::string_view text, int number) {
    if (event == "input") mainView_.typed(control, text);
    if (event == "activate") main_.FormActivate();
    if (event == "timer") main_.Timer1Timer();
    if (event == "click") main_.Click(control);
    if (event == "exit") main_.Exit(control);
    if (event == "closeup") main_.CloseUp(control);
    if (event == "picked") main_.Picked(control, number);
    if (event == "typed") {
      mainView_.typed(control, text);
      main_.Typed(control, text);
    }
    if (event == "settings") main_.SettingsChanged();
  }

  template <typename Dialog>
  void dialogEvent(Dialog& dialog, DialogPageView& view, std::string_view event, std::string_view control,
                   std::string_view text, int number) {
    if (event == "input") view.typed(control, text);
    if (event == "tick") view.ticked(control, number != 0);
    if (event == "activate") {
      view.drawn();
      dialog.FormActivate();
    }
    if (event == "click") dialog.Click(control);
  }

  char mark_;
  Script script_;
  MainPageView mainView_;
  DialogPageView aboutView_;
  DialogPageView teilerView_;
  behaviour::TFRMquirvantor main_;
  behaviour::TFRMabout about_;
  behaviour::TFRMteiler teiler_;
};

// The page runs one program; a new one starts with a reload.
std::unique_ptr<Program> program;
std::string answer;

}  // namespace
}  // namespace web

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* quirvantor_tables() {
  web::answer = web::TablesJson();
  return web::answer.c_str();
}

// The browser's decimal mark as it writes it, in UTF-8 with its length,
// mapped as the desktops map theirs: a mark other than "." or "," (the
// Arabic "٫", say) acts as ".".
EMSCRIPTEN_KEEPALIVE void quirvantor_start(const char* mark, int length) {
  web::program = std::make_unique<web::Program>(numtext::SystemMarkOf({mark, static_cast<std::size_t>(length)}));
}

EMSCRIPTEN_KEEPALIVE void quirvantor_mark(const char* mark, int length) {
  web::program->systemMark(numtext::SystemMarkOf({mark, static_cast<std::size_t>(length)}));
}

EMSCRIPTEN_KEEPALIVE void quirvantor_placed(int left, int top, int width, int height) {
  web::program->placed({left, top, width, height});
}

EMSCRIPTEN_KEEPALIVE int quirvantor_german() { return web::program->german() ? 1 : 0; }

// The page passes a typed text as UTF-8 bytes with its length, since a
// pasted text may hold a NUL, which would end a C string early. The names
// of windows, events and controls are the page's own and pass as C strings.
EMSCRIPTEN_KEEPALIVE const char* quirvantor_event(const char* window, const char* event, const char* control,
                                                  const char* text, int length, int number) {
  web::answer = web::program->event(window, event, control, {text, static_cast<std::size_t>(length)}, number);
  return web::answer.c_str();
}

}  // extern "C"

int main() { return 0; }
