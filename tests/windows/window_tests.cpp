// SPDX-License-Identifier: GPL-3.0-or-later
// The Win32 windows in this process, under Wine: created as the program
// creates them, typed into with WM_CHAR, clicked with BM_CLICK and mouse
// messages, read with WM_GETTEXT; message boxes answered by a watchdog
// thread that also records them. Each test runs once per system mark.
#include <windows.h>
#include <windowsx.h>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "forms/main_form.h"
#include "forms/teiler_form.h"
#include "locale/system_mark.h"
#include "win32/accessible.h"
#include "win32/controls.h"
#include "win32/dialog.h"
#include "win32/windows.h"
#include "behaviour/dialog.h"

namespace {

using win32::TextOf;

void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (win32::TranslateForWindows(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Answers every box of this process with OK and keeps what it said.
class BoxWatchdog {
 public:
  BoxWatchdog() : thread_([this] { run(); }) {}
  ~BoxWatchdog() {
    stop_ = true;
    thread_.join();
  }
  std::vector<std::string> boxes() {
    std::lock_guard lock(mutex_);
    return boxes_;
  }

 private:
  static BOOL CALLBACK AnswerIfBox(HWND window, LPARAM self) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t kind[16];
    GetClassNameW(window, kind, 16);
    if (process == GetCurrentProcessId() && lstrcmpW(kind, L"#32770") == 0 && IsWindowVisible(window))
      reinterpret_cast<BoxWatchdog*>(self)->answer(window);
    return TRUE;
  }
  void run() {
    while (!stop_) {
      EnumWindows(AnswerIfBox, reinterpret_cast<LPARAM>(this));
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  void answer(HWND box) {
    wchar_t text[256] = {};
    GetDlgItemTextW(box, 0xFFFF, text, 256);
    {
      std::lock_guard lock(mutex_);
      boxes_.push_back(TextOf(box) + ": " + win32::Utf8(text));
    }
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<std::string> boxes_;
  std::thread thread_;
};

class Win32Windows : public ::testing::TestWithParam<char> {
 protected:
  static void SetUpTestSuite() { win32::Windows::Register(); }

  // The dialogs fade in as under Wine, which these tests run under, unless a
  // test starts the windows again with the other way.
  void SetUp() override { start(win32::FadeStart::AfterWindowManager); }

  void start(win32::FadeStart fadeStart) {
    mark_ = GetParam();
    windows_.reset();
    windows_ = std::make_unique<win32::Windows>(
        [this] {
          if (markUnreadable_) throw std::runtime_error("Gebietsschema nicht lesbar");
          return mark_;
        },
        names_, win32::SystemScale(), fadeStart);
    windows_->main.setExitAction([this] { ++exits_; });
    ShowWindow(main(), SW_SHOW);
    SetForegroundWindow(main());
    Pump();
    windows_->main.behaviour().FormActivate();
    Pump();
  }
  void TearDown() override { windows_.reset(); Pump(); }

  bool comma() const { return GetParam() == ','; }
  // The divider dialog shown twice, check run inside each showing; the
  // number of showings checked (defined with the fade tests).
  int checkTwoShowings(const std::function<void(HWND)>& check);
  std::string dotted(std::string text) const {
    if (comma())
      for (char& c : text)
        if (c == '.') c = ',';
    return text;
  }
  HWND main() const { return windows_->main.window(); }
  HWND control(std::string_view name) const { return windows_->main.controls()[name]; }
  std::string text(std::string_view name) const { return TextOf(control(name)); }
  void type(HWND field, std::string_view keys) {
    SetFocus(field);
    for (const char c : keys) SendMessageW(field, WM_CHAR, static_cast<WPARAM>(c), 0);
    Pump();
  }
  void type(std::string_view name, std::string_view keys) { type(control(name), keys); }
  void click(HWND button) {
    SendMessageW(button, BM_CLICK, 0, 0);
    Pump();
  }
  void click(std::string_view name) { click(control(name)); }
  void clickInto(std::string_view name) {
    HWND field = control(name);
    SendMessageW(field, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    SendMessageW(field, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    Pump();
  }

  char mark_ = '.';
  bool markUnreadable_ = false;
  int exits_ = 0;
  std::map<HWND, std::string> heard_;
  win32::AccessibleNames names_{[this](HWND control, const std::wstring& name) { heard_[control] = win32::Utf8(name); }};
  std::unique_ptr<win32::Windows> windows_;
};

// Where a control stands in its window's client area.
RECT ClientRect(HWND control) {
  RECT rect;
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// The tables' pixels at the scale given: at 96 DPI the tables' own.
void ExpectLayout(const win32::Controls& controls, const forms::Form& form, HWND window, win32::Scale scale) {
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, scale(form.client.width)) << form.name;
  EXPECT_EQ(client.bottom, scale(form.client.height)) << form.name;
  for (const forms::Control& row : form.controls) {
    POINT origin{0, 0};
    if (const forms::Control* group = forms::Find(form, row.parent)) origin = {group->place.left, group->place.top};
    const forms::Place place =
        scale({origin.x + row.place.left, origin.y + row.place.top, row.place.width, row.place.height});
    const RECT at = ClientRect(controls[row.name]);
    EXPECT_EQ(at.left, place.left) << row.name;
    EXPECT_EQ(at.top, place.top) << row.name;
    if (row.kind == forms::Kind::Label) continue;
    EXPECT_EQ(at.right - at.left, place.width) << row.name;
    EXPECT_EQ(at.bottom - at.top, place.height) << row.name;
  }
}

// The DPI that the Wine prefix of this run is set to: 96 unless CTest says.
int PrefixDpi() {
  const char* dpi = std::getenv("QUIRVANTOR_DPI");
  return dpi ? std::atoi(dpi) : 96;
}

TEST_P(Win32Windows, ControlsStandOnTheTablesPixelsAtTheSystemsDpi) {
  const win32::Scale scale = win32::SystemScale();
  ASSERT_EQ(scale.dpi, PrefixDpi());
  ExpectLayout(windows_->main.controls(), forms::MainForm(), main(), scale);
  ExpectLayout(windows_->teiler.controls(), forms::TeilerForm(), windows_->teiler.window(), scale);
  RECT outer;
  GetWindowRect(main(), &outer);
  EXPECT_EQ(outer.left, scale(253));
  EXPECT_EQ(outer.top, scale(127));
  LOGFONTW font{};
  GetObjectW(GetWindowFont(control("Label1")), sizeof font, &font);
  EXPECT_EQ(font.lfHeight, -scale(16)) << "the large font";
  const LONG_PTR style = GetWindowLongPtrW(main(), GWL_STYLE);
  EXPECT_FALSE(style & WS_SYSMENU) << "no title-bar buttons";
  EXPECT_FALSE(style & WS_THICKFRAME) << "a fixed border";
}

TEST_P(Win32Windows, StartUpWritesTheLanguageOfTheMark) {
  EXPECT_EQ(TextOf(main()), comma() ? "Quirvantor" : "Vorelix");
  EXPECT_EQ(text("BTNbeenden"), comma() ? "Beenden" : "Close");
  EXPECT_EQ(text("LBLpower"), comma() ? "" : "Power");
  EXPECT_EQ(text("COBfsb"), dotted("133.33"));
  EXPECT_EQ(TextOf(windows_->teiler.controls()["EDITpci3"]), dotted("166.67"));
  EXPECT_EQ(TextOf(windows_->about.controls()["BTNabout"]), comma() ? "Schließen" : "Close");
  windows_->main.behaviour().Timer1Timer();
  EXPECT_EQ(TextOf(main()), std::string(comma() ? 75 : 82, ' ') + (comma() ? "Quirvantor" : "Vorelix"));
  windows_->main.behaviour().Timer1Timer();
  EXPECT_EQ(TextOf(main()), comma() ? "Quirvantor" : "Vorelix");
}

TEST_P(Win32Windows, GroupsCalculateThroughTheirButtonsAndExits) {
  type("EDITns", "6");
  click("BTNumrechnen");
  EXPECT_EQ(text("EDITnsmhz"), dotted("166.67"));
  EXPECT_EQ(text("EDITmhz1"), dotted("333.34"));

  type("EDITmulti", "13.5");
  click("BTNrechnen");
  EXPECT_EQ(text("EDITcpu"), dotted("1800"));
  EXPECT_EQ(text("EDITagp"), dotted("66.67"));
  EXPECT_EQ(text("EDITpci"), dotted("33.33"));

  // Typing into the clock and clicking into the rating: the exit converts
  // first, then the click empties both.
  clickInto("EDITmhz");
  type("EDITmhz", "1533");
  click("BTNrating");
  EXPECT_EQ(text("EDITrating"), "1800");
  clickInto("EDITcfm");
  type("EDITcfm", "35.5");
  clickInto("EDITmmmh");
  EXPECT_EQ(text("EDITcfm"), "");
  EXPECT_EQ(text("EDITmmmh"), "");
}

TEST_P(Win32Windows, TypingLimitsCutTypingAndPastingButNotTheProgramsTexts) {
  type("EDITns", "12345");
  EXPECT_EQ(text("EDITns"), "123");
  ASSERT_TRUE(OpenClipboard(main()));
  EmptyClipboard();
  const std::wstring pasted = L"98765";
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (pasted.size() + 1) * sizeof(wchar_t));
  std::memcpy(GlobalLock(memory), pasted.c_str(), (pasted.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
  SetFocus(control("EDITmulti"));
  SendMessageW(control("EDITmulti"), WM_PASTE, 0, 0);
  EXPECT_EQ(text("EDITmulti"), "9876");
  SendMessageW(GetWindow(control("COBfsb"), GW_CHILD), EM_SETSEL, 0, -1);
  SendMessageW(GetWindow(control("COBfsb"), GW_CHILD), WM_PASTE, 0, 0);
  EXPECT_EQ(text("COBfsb"), "98765");
  // The program's own texts are never cut: a clock of seven characters.
  type("EDITns", "");
  SetWindowTextW(control("EDITns"), L"0.1");
  click("BTNumrechnen");
  EXPECT_EQ(text("EDITnsmhz"), dotted("10000"));
  EXPECT_EQ(text("EDITmhz1"), dotted("20000"));
}

TEST_P(Win32Windows, SeparatorWarningThenTheErrorReport) {
  BoxWatchdog watchdog;
  SetWindowTextW(control("EDITns"), L"1.0,5");
  click("BTNumrechnen");
  SetWindowTextW(control("EDITns"), L"x");
  click("BTNumrechnen");
  EXPECT_EQ(watchdog.boxes(),
            (std::vector<std::string>{"win32_tests:     Zuviele Trennzeichen!",
                                      "win32_tests: Gleitkommadivision durch Null.",
                                      "win32_tests: 'x' ist kein gültiger Gleitkommawert."}));
  EXPECT_EQ(GetActiveWindow(), main()) << "the main window is active again after the boxes";
}

// Not only the number texts' errors: whatever a handler throws ends in the
// error report, and the window goes on working.
TEST_P(Win32Windows, AnyFailureOfAHandlerIsReportedAndTheWindowGoesOn) {
  BoxWatchdog watchdog;
  markUnreadable_ = true;
  SendMessageW(main(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
  markUnreadable_ = false;
  EXPECT_EQ(watchdog.boxes(), (std::vector<std::string>{"win32_tests: Gebietsschema nicht lesbar."}));
  SetWindowTextW(control("EDITns"), L"6");
  click("BTNumrechnen");
  EXPECT_EQ(text("EDITnsmhz"), dotted("166.67"));
}

TEST_P(Win32Windows, ProcessorListLoadsItsVoltageOnEveryCloseUp) {
  HWND list = control("COBcputyp");
  SetFocus(list);
  ComboBox_ShowDropdown(list, TRUE);
  Pump();
  ComboBox_ShowDropdown(list, FALSE);  // closed without a pick
  Pump();
  EXPECT_EQ(text("EDITvcore"), "0");
  SetWindowTextW(control("EDITvcore"), L"");
  ComboBox_ShowDropdown(list, TRUE);  // Enter in the list with nothing picked picks nothing
  SendMessageW(list, WM_KEYDOWN, VK_RETURN, 0);
  Pump();
  EXPECT_FALSE(ComboBox_GetDroppedState(list));
  EXPECT_EQ(text("COBcputyp"), "");
  EXPECT_EQ(text("EDITvcore"), "0") << "the close-up ran";
  ComboBox_ShowDropdown(list, TRUE);
  SendMessageW(list, WM_KEYDOWN, VK_DOWN, 0);
  SendMessageW(list, WM_KEYDOWN, VK_RETURN, 0);
  Pump();
  EXPECT_EQ(text("COBcputyp"), "Athlon XP");
  EXPECT_EQ(text("EDITvcore"), dotted("1.75"));
}

TEST_P(Win32Windows, ACloseRequestRunsTheExitSequenceAndConvertsNothing) {
  clickInto("EDITmhz");
  type("EDITmhz", "1533");
  SendMessageW(main(), WM_CLOSE, 0, 0);
  EXPECT_EQ(exits_, 1);
  EXPECT_EQ(TextOf(main()), "BYE BYE!");
  EXPECT_FALSE(IsWindowEnabled(main()));
  EXPECT_EQ(text("EDITrating"), "");
  BYTE alpha = 255;
  GetLayeredWindowAttributes(main(), nullptr, &alpha, nullptr);
  EXPECT_EQ(alpha, 0) << "faded out";
}

// Runs inside the dialog's modal loop, then closes it as its button does.
struct InDialog {
  win32::FadingDialog* dialog;
  std::function<void()> check;
};
InDialog* gInDialog = nullptr;

void CALLBACK CheckInDialog(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  gInDialog->check();
  gInDialog->dialog->behaviour().CloseRequest();
}

TEST_P(Win32Windows, DialogsShowCentredModallyAndHoldTheirClientHeights) {
  win32::TFRMteiler& teiler = windows_->teiler;
  bool checked = false;
  InDialog inDialog{&teiler, [&] {
                      RECT main;
                      RECT own;
                      GetWindowRect(windows_->main.window(), &main);
                      GetWindowRect(teiler.window(), &own);
                      const behaviour::Point at = behaviour::CentredPosition(
                          {main.left, main.top, main.right - main.left, main.bottom - main.top},
                          {own.right - own.left, own.bottom - own.top});
                      EXPECT_EQ(own.left, at.x);
                      EXPECT_EQ(own.top, at.y);
                      EXPECT_FALSE(IsWindowEnabled(windows_->main.window())) << "modal";
                      HWND box = teiler.controls()["CBOXteiler"];
                      click(box);
                      RECT client;
                      GetClientRect(teiler.window(), &client);
                      const win32::Scale scale = teiler.scale();
                      EXPECT_EQ(client.bottom, scale(317));
                      EXPECT_EQ(ClientRect(teiler.controls()["BTNteiler"]).top, scale(288));
                      EXPECT_TRUE(IsWindowVisible(teiler.controls()["EDITagp3"]));
                      EXPECT_EQ(TextOf(teiler.controls()["GBOXpci"]), comma() ? "Teiler für PCI" : "PCI");
                      GetWindowRect(teiler.window(), &main);
                      EXPECT_EQ(main.top, own.top) << "grows without moving";
                      click(box);
                      GetClientRect(teiler.window(), &client);
                      EXPECT_EQ(client.bottom, scale(192));
                      EXPECT_FALSE(IsWindowVisible(teiler.controls()["EDITagp3"]));
                      checked = true;
                    }};
  gInDialog = &inDialog;
  SetTimer(nullptr, 0, 10, CheckInDialog);
  click("BTNteiler");
  EXPECT_TRUE(checked);
  EXPECT_FALSE(IsWindowVisible(teiler.window()));
  EXPECT_TRUE(IsWindowEnabled(main()));
  EXPECT_EQ(GetActiveWindow(), main());
}

BYTE OpacityOf(HWND window) {
  BYTE alpha = 0;
  GetLayeredWindowAttributes(window, nullptr, &alpha, nullptr);
  return alpha;
}

// Messages handled for a while, or until done.
void PumpFor(std::chrono::milliseconds limit, const std::function<bool()>& done = [] { return false; }) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done() && std::chrono::steady_clock::now() < end) {
    Pump();
    Sleep(5);
  }
}

// Inside each showing, once it is up, check runs; then the opacity is
// brought down to 128, and another activation and a click must find the
// showing's fade done: a second fade-in would be seen.
int Win32Windows::checkTwoShowings(const std::function<void(HWND)>& check) {
  win32::TFRMteiler& teiler = windows_->teiler;
  HWND dialog = teiler.window();
  int showings = 0;
  InDialog inDialog{&teiler, [&] {
                      check(dialog);
                      SetLayeredWindowAttributes(dialog, 0, 128, LWA_ALPHA);
                      SendMessageW(dialog, WM_ACTIVATE, WA_ACTIVE, 0);
                      SendMessageW(dialog, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(dialog),
                                   MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
                      PumpFor(std::chrono::milliseconds(400));
                      EXPECT_EQ(OpacityOf(dialog), 128) << "faded in again";
                      ++showings;
                    }};
  gInDialog = &inDialog;
  for (int showing = 0; showing < 2; ++showing) {
    SetTimer(nullptr, 0, 10, CheckInDialog);
    click("BTNteiler");
  }
  gInDialog = nullptr;
  return showings;
}

// Without a window manager (these tests' Wine has the windows unmanaged) no
// news of the mapping comes, and every showing fades in all the same, once.
TEST_P(Win32Windows, DialogsFadeInOncePerShowingWithoutNewsOfTheMapping) {
  EXPECT_EQ(checkTwoShowings([](HWND dialog) {
                               PumpFor(std::chrono::seconds(5), [&] { return OpacityOf(dialog) == 255; });
                               EXPECT_EQ(OpacityOf(dialog), 255) << "faded in";
                             }),
            2);
}

// As on Windows, where a shown window is on the screen at once: the fade-in
// starts at the dialog's activation, before anything else the showing
// brings (posted messages come before the timer that runs the check), once
// per showing.
TEST_P(Win32Windows, OnWindowsEveryShowingFadesInAtItsActivationOnce) {
  start(win32::FadeStart::AtActivation);
  EXPECT_EQ(checkTwoShowings([](HWND dialog) { EXPECT_EQ(OpacityOf(dialog), 255) << "faded in at the activation"; }),
            2);
}

// A field's first character as its window shows it: where the field puts it
// (inside its format rectangle, not scrolled away) and drawn there, a pixel of
// the text colour in its cell, read back from the window's own surface, where
// a sibling that painted over the field would have left its background.
void ExpectFirstCharacterShown(HWND field, std::string_view name) {
  RECT format;
  SendMessageW(field, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  const LRESULT first = SendMessageW(field, EM_POSFROMCHAR, 0, 0);
  const LRESULT second = SendMessageW(field, EM_POSFROMCHAR, 1, 0);
  const int left = static_cast<short>(LOWORD(first));
  const int right = static_cast<short>(LOWORD(second));
  ASSERT_GE(left, format.left) << name << " scrolled";
  ASSERT_GT(right, left) << name;
  HWND window = GetParent(field);
  POINT origin{0, 0};
  MapWindowPoints(field, window, &origin, 1);
  HDC dc = GetDC(window);
  bool ink = false;
  for (int y = format.top; y < format.bottom && !ink; ++y)
    for (int x = left; x < right && !ink; ++x)
      ink = GetPixel(dc, origin.x + x, origin.y + y) == GetSysColor(COLOR_WINDOWTEXT);
  ReleaseDC(window, dc);
  EXPECT_TRUE(ink) << name << ": the first character of \"" << TextOf(field) << "\" is not drawn";
}

// The threshold fields' left edges lie under the check boxes beside them.
TEST_P(Win32Windows, TheDividerDialogsThresholdsShowTheirWholeText) {
  win32::TFRMteiler& teiler = windows_->teiler;
  bool checked = false;
  InDialog inDialog{&teiler, [&] {
                      click(teiler.controls()["CBOXteiler"]);
                      RedrawWindow(teiler.window(), nullptr, nullptr,
                                   RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
                      for (const auto& rows : {forms::kPciRows, forms::kAgpRows})
                        for (const forms::DividerRow& row : rows)
                          ExpectFirstCharacterShown(teiler.controls()[row.threshold], row.threshold);
                      click(teiler.controls()["CBOXteiler"]);
                      checked = true;
                    }};
  gInDialog = &inDialog;
  SetTimer(nullptr, 0, 10, CheckInDialog);
  click("BTNteiler");
  EXPECT_TRUE(checked);
}

// The names each control was given, in the language the start-up step chose;
// a list's edit field is named as its list. They are handed over once the
// window is up and its queue idles.
TEST_P(Win32Windows, ScreenReadersHearTheTablesNames) {
  PumpFor(std::chrono::seconds(5), [&] { return names_.started(); });
  ASSERT_TRUE(names_.started()) << "no names handed over 5 s after the window was shown";
  const forms::Language language{comma()};
  const auto expectNamed = [&](const win32::Controls& controls, std::span<const forms::Text> names) {
    for (const forms::Text& row : names) EXPECT_EQ(heard_[controls[row.control]], language(row)) << row.control;
  };
  expectNamed(windows_->main.controls(), forms::MainAccessibleNames());
  expectNamed(windows_->teiler.controls(), forms::TeilerAccessibleNames());
  EXPECT_EQ(heard_[GetWindow(control("COBfsb"), GW_CHILD)], comma() ? "CPU: Bustakt (MHz)" : "CPU: FSB clock (MHz)");
}

INSTANTIATE_TEST_SUITE_P(Marks, Win32Windows, ::testing::Values('.', ','),
                         [](const ::testing::TestParamInfo<char>& row) { return row.param == ',' ? "Comma" : "Point"; });

// The user locale's mark, read again on WM_SETTINGCHANGE; the language stays.
TEST(Win32Locale, TheMarkFollowsTheUserLocaleOnASettingsChange) {
  wchar_t saved[8] = {};
  GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved, 8);
  ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L"."));
  win32::Windows::Register();
  const win32::AccessibleNames names;
  win32::Windows windows(locale::SystemDecimalMark, names, win32::SystemScale(), win32::FadeStart::AfterWindowManager);
  windows.main.behaviour().FormActivate();
  EXPECT_EQ(windows.main.systemMark(), '.');
  ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L","));
  SendMessageW(windows.main.window(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
  EXPECT_EQ(windows.main.systemMark(), ',');
  EXPECT_FALSE(windows.main.decimalComma()) << "the language was decided at start";
  SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved);
}

// Each table pixel scaled by DPI / 96, rounded half away from zero, a place
// by its edges.
TEST(Win32Scale, TablePixelsGrowByTheDpi) {
  struct Row {
    int dpi;
    int font;       // 11
    forms::Place place;  // {8, 16, 25, 21}
    int clientWidth;     // 297
  };
  const Row rows[] = {
      {96, 11, {8, 16, 25, 21}, 297},
      {120, 14, {10, 20, 31, 26}, 371},
      {144, 17, {12, 24, 38, 32}, 446},
      {192, 22, {16, 32, 50, 42}, 594},
  };
  for (const Row& row : rows) {
    const win32::Scale scale{row.dpi};
    EXPECT_EQ(scale(11), row.font) << row.dpi;
    EXPECT_EQ(scale(297), row.clientWidth) << row.dpi;
    const forms::Place place = scale(forms::Place{8, 16, 25, 21});
    EXPECT_EQ((std::array{place.left, place.top, place.width, place.height}),
              (std::array{row.place.left, row.place.top, row.place.width, row.place.height}))
        << row.dpi;
  }
}

// Wine has the system's accessibility property service, as Windows has from
// Vista on, and takes the names; its Wine 8 version keeps none of them, so
// what a screen reader then reads back cannot be checked here.
TEST(Win32Accessibility, TheSystemsServiceIsThere) {
  const win32::AccessibleNames names;
  EXPECT_TRUE(names.available());
}

// A window with a button and a list, as the program's windows have them,
// and what a namer of the test heard.
class Win32NamesWaiting : public ::testing::Test {
 protected:
  struct Window {
    Window() {
      top = CreateWindowExW(0, L"STATIC", L"names", WS_OVERLAPPED | WS_CAPTION, 40, 40, 200, 120, nullptr, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
      button = CreateWindowExW(0, L"BUTTON", L"=", WS_CHILD | WS_VISIBLE, 8, 8, 40, 24, top, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
      list = CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, 8, 40, 80, 120, top, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
      edit = GetWindow(list, GW_CHILD);
    }
    ~Window() { DestroyWindow(top); }
    HWND top, button, list, edit;
  };

  std::map<HWND, std::wstring> heard_;
  // Whether the window still had paint pending when a name reached the namer.
  bool unpainted_ = false;
  HWND painted_ = nullptr;
  win32::AccessibleNames names_{[this](HWND control, const std::wstring& name) {
    heard_[control] = name;
    if (painted_ && GetUpdateRect(painted_, nullptr, FALSE)) unpainted_ = true;
  }};
};

// Nothing reaches the system before something asks: the last name each
// control was given then reaches it, the list's edit field with its list,
// before the window asked answers; later names go at once.
TEST_F(Win32NamesWaiting, AnAccessibleObjectAskedForHandsOverTheNamesFirst) {
  struct Row {
    const char* asked;
    HWND Window::*window;
  };
  const Row rows[] = {{"the button", &Window::button}, {"the list", &Window::list},
                      {"the list's edit field", &Window::edit}, {"the window", &Window::top}};
  for (const Row& row : rows) {
    heard_.clear();
    const Window w;
    const win32::AccessibleNames names{[this](HWND control, const std::wstring& name) { heard_[control] = name; }};
    names.Name(w.button, L"first");
    names.Name(w.list, L"RAM: Memory type");
    names.Name(w.button, L"RAM: Calculate");
    EXPECT_FALSE(names.started()) << row.asked;
    EXPECT_TRUE(heard_.empty()) << row.asked;

    SendMessageW(w.*row.window, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));
    EXPECT_TRUE(names.started()) << row.asked;
    const std::map<HWND, std::wstring> expected = {
        {w.button, L"RAM: Calculate"}, {w.list, L"RAM: Memory type"}, {w.edit, L"RAM: Memory type"}};
    EXPECT_EQ(heard_, expected) << row.asked;

    names.Name(w.button, L"RAM: Speichertakt berechnen");
    EXPECT_EQ(heard_[w.button], L"RAM: Speichertakt berechnen") << row.asked;
  }
}

// Asked or not, the names follow once the window is up and painted; the
// windows' procedures are their own again then.
TEST_F(Win32NamesWaiting, TheNamesFollowTheFirstPaint) {
  const Window w;
  const LONG_PTR own = GetWindowLongPtrW(w.button, GWLP_WNDPROC);
  ShowWindow(w.top, SW_SHOWNA);
  painted_ = w.top;
  names_.Name(w.button, L"CPU: Divider settings");
  names_.Name(w.list, L"CPU: FSB clock (MHz)");
  PumpFor(std::chrono::seconds(5), [&] { return names_.started(); });
  ASSERT_TRUE(names_.started());
  EXPECT_FALSE(unpainted_) << "named before the window was painted";
  EXPECT_EQ(heard_[w.button], L"CPU: Divider settings");
  EXPECT_EQ(heard_[w.edit], L"CPU: FSB clock (MHz)");
  EXPECT_EQ(GetWindowLongPtrW(w.button, GWLP_WNDPROC), own);
}

// A window closed before the start takes its names along (its handles may
// be another window's by then), and the timer moves to the next window named.
TEST_F(Win32NamesWaiting, AWindowClosedFirstTakesItsNamesAlong) {
  HWND closed = nullptr;
  {
    const Window first;
    closed = first.button;
    names_.Name(first.button, L"gone");
  }
  const Window second;
  names_.Name(second.button, L"here");
  PumpFor(std::chrono::seconds(5), [&] { return names_.started(); });
  ASSERT_TRUE(names_.started());
  for (const auto& [control, name] : heard_) EXPECT_NE(name, L"gone") << (control == closed ? "same handle" : "");
  EXPECT_EQ(heard_[second.button], L"here");
}

// Gone before anything asked: no timer and no procedure of it is left
// behind in windows that stay.
TEST(Win32NamesGone, NothingIsLeftInTheWindowsThatStay) {
  HWND top = CreateWindowExW(0, L"STATIC", L"names", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
  HWND button = CreateWindowExW(0, L"BUTTON", L"=", WS_CHILD | WS_VISIBLE, 8, 8, 40, 24, top, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  const LONG_PTR own = GetWindowLongPtrW(button, GWLP_WNDPROC);
  int heard = 0;
  {
    const win32::AccessibleNames names{[&](HWND, const std::wstring&) { ++heard; }};
    names.Name(button, L"gone");
  }
  EXPECT_EQ(GetWindowLongPtrW(button, GWLP_WNDPROC), own);
  EXPECT_EQ(GetWindowLongPtrW(top, GWLP_WNDPROC), GetClassLongPtrW(top, GCLP_WNDPROC));
  SendMessageW(button, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));
  PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(heard, 0);
  DestroyWindow(top);
}

}  // namespace
