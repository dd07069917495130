#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page as a user meets it in a browser: the start-up step in both
languages and no frame before it, the groups' results (rows of the
desktop's case tables), what a box leaves on the screen, the fades, the
divider dialog, the exit, Tab and keyboard-only use, the accessible names,
offline use, a small screen and a page opened from disk. QUIRVANTOR_SITE
names the site folder, QUIRVANTOR_BROWSER the engine: chromium (the
default), firefox or webkit."""
import os
import pathlib
import sys
import unittest

from selenium.webdriver.common.keys import Keys

from browser import ENGINES, Site

SITE = pathlib.Path(os.environ["QUIRVANTOR_SITE"])
ENGINE = os.environ.get("QUIRVANTOR_BROWSER", "chromium")
LOCALES = {"en": "en-US", "de": "de-DE"}

# Put in before the page's scripts: runs the frame callbacks the page asks
# for itself, then notes what the frame is about to paint: whether a window
# is visible, whether a click on the CPU group's "=" or a key would reach
# the main window, and the texts the start-up step writes.
FRAME_RECORDER = """(() => {
  const frames = [];
  window.quirvantorFrames = frames;
  const next = window.requestAnimationFrame.bind(window);
  let asked = [];
  window.requestAnimationFrame = (callback) => asked.push(callback);
  const note = () => {
    const main = document.getElementById("w-main");
    if (!main) return;
    const r = document.getElementById("main-BTNrechnen").getBoundingClientRect();
    const hit = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);
    frames.push({
      shown: [...document.querySelectorAll(".window")]
        .some((w) => w.checkVisibility({opacityProperty: true, visibilityProperty: true})),
      reached: main.contains(hit),
      focused: main.contains(document.activeElement),
      ready: "ready" in document.documentElement.dataset,
      texts: [document.getElementById("t-main").textContent.trim(),
              document.getElementById("main-BTNbeenden").textContent,
              document.getElementById("main-COBfsb").value],
    });
  };
  const frame = (now) => {
    const asking = asked;
    asked = [];
    for (const callback of asking) {
      try { callback(now); } catch (e) { setTimeout(() => { throw e; }); }
    }
    note();
    next(frame);
  };
  next(frame);
})();"""

# Put in before the page's scripts: every frame's time is earlier than the
# moment its callback was asked for, as when a busy page takes up a frame
# that began before the task that asked for it.
EARLY_FRAMES = """(() => {
  const next = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => next((now) => callback(now - 250));
})();"""


class Page(unittest.TestCase):
    def setUp(self):
        fault = self.b.known_faults.get(self._testMethodName)
        if fault:
            print(f"\n  a known fault of the page in {self.b.name}, expected to fail: {fault}", file=sys.stderr)

    @classmethod
    def setUpClass(cls):
        cls.site = Site(SITE)
        cls.browser = ENGINES[ENGINE]()
        cls.b = cls.browser

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.site.stop()

    def start(self, language="en"):
        self.b.open(self.site.url, LOCALES[language])

    def type(self, name, text):
        field = self.b.control(name)
        field.click()
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(text if text else Keys.DELETE)

    def click(self, name, window="main"):
        self.b.control(name, window).click()
        self.b.idle()

    def assertNoErrorsLogged(self):
        with self.subTest(step="no errors logged"):
            self.assertEqual(self.b.errors(), [])

    def test_start_up_takes_the_language_of_the_locales_decimal_mark(self):
        rows = [
            ("en", "en", "Vorelix", "133.33", "Multiplier", "RAM: Access time (ns)", "Close"),
            ("de", "de", "Quirvantor", "133,33", "Multiplikator", "RAM: Zugriffszeit (ns)", "Beenden"),
        ]
        for language, lang, title, fsb, multi, ns_name, close in rows:
            with self.subTest(language=language):
                self.start(language)
                self.assertEqual(self.b.js("return document.documentElement.lang"), lang)
                self.assertEqual(self.b.js("return document.getElementById('t-main').textContent"), title)
                self.assertEqual(self.b.title(), title)
                self.assertEqual(self.b.value("COBfsb"), fsb)
                self.assertEqual(self.b.js("return [...document.querySelectorAll('#w-main .label')]"
                                           ".find(l => l.textContent === arguments[0]) !== undefined", multi), True)
                self.assertEqual(self.b.control("EDITns").get_attribute("aria-label"), ns_name)
                self.assertEqual(self.b.control("BTNbeenden").text, close)
                self.assertNoErrorsLogged()

    def test_no_frame_shows_or_lets_input_reach_an_unfinished_window(self):
        rows = [("en", ["Vorelix", "Close", "133.33"]), ("de", ["Quirvantor", "Beenden", "133,33"])]
        with self.b.before_scripts(FRAME_RECORDER):
            for language, finished in rows:
                with self.subTest(language=language):
                    self.start(language)
                    self.b.wait(lambda: self.b.js("return quirvantorFrames.filter(f => f.ready).length >= 3"),
                                what="frames after the start-up step")
                    frames = self.b.js("return quirvantorFrames")
                    unfinished = [f for f in frames
                                  if (f["shown"] or f["reached"] or f["focused"]) and f["texts"] != finished]
                    self.assertEqual(unfinished, [])
                    # It does come up, finished, and takes a click then.
                    self.assertIn({"shown": True, "reached": True, "focused": True, "ready": True,
                                   "texts": finished}, frames)

    def test_groups_give_the_desktops_results(self):
        # (language, what to type in order, button, field: expected text)
        rows = [
            ("en", [("EDITns", "6"), ("COBram", "DDR")], "BTNumrechnen", {"EDITnsmhz": "166.67", "EDITmhz1": "333.34"}),
            ("de", [("EDITns", "6"), ("COBram", "DDR")], "BTNumrechnen", {"EDITnsmhz": "166,67", "EDITmhz1": "333,34"}),
            ("en", [("EDITns", "7"), ("COBram", "QDR")], "BTNumrechnen", {"EDITnsmhz": "142.86", "EDITmhz1": "571.44"}),
            ("en", [("EDITns", "10"), ("COBram", "qdr")], "BTNumrechnen", {"EDITnsmhz": "100", "EDITmhz1": "400"}),
            ("de", [("EDITns", "7.5"), ("COBram", "SDR")], "BTNumrechnen", {"EDITnsmhz": "133,33"}),
            ("en", [("EDITmulti", "10"), ("COBfsb", "100")], "BTNrechnen",
             {"EDITcpu": "1000", "EDITagp": "66.67", "EDITpci": "33.33"}),
            ("en", [("EDITmulti", "10"), ("COBfsb", "133.33")], "BTNrechnen",
             {"EDITcpu": "1333.3", "EDITagp": "66.67", "EDITpci": "33.33"}),
            ("en", [("EDITmulti", "10"), ("COBfsb", "166.66")], "BTNrechnen",
             {"EDITcpu": "1666.6", "EDITagp": "83.33", "EDITpci": "41.66"}),
            ("en", [("EDITmulti", "18"), ("COBfsb", "133.33")], "BTNrechnen", {"EDITcpu": "2399.9"}),
            ("de", [("EDITmulti", "13.5"), ("COBfsb", "133.33")], "BTNrechnen",
             {"EDITcpu": "1800", "EDITagp": "66,67", "EDITpci": "33,33"}),
            # The pairs: a click gives the field the input role, leaving it converts.
            ("en", [("EDITmhz", "1533")], "Button1", {"EDITrating": "1800"}),
            ("en", [("EDITmhz", "1334")], "BTNrating", {"EDITrating": "1502"}),
            ("en", [("EDITmhz", "999999")], "BTNrating", {"EDITrating": "1499499"}),
            ("en", [("EDITrating", "1499")], "BTNrating", {"EDITmhz": "-"}),
            ("en", [("EDITcfm", "35.5")], "Button1", {"EDITmmmh": "60.35"}),
            ("de", [("EDITcfm", "35.5")], "Button1", {"EDITmmmh": "60,35"}),
            ("de", [("EDITmmmh", "100")], "Button1", {"EDITcfm": "58,82"}),
        ]
        for language, typed, button, expected in rows:
            with self.subTest(language=language, typed=typed):
                self.start(language)
                for name, text in typed:
                    self.type(name, text)
                self.click(button)
                self.assertEqual({name: self.b.value(name) for name in expected}, expected)
                self.assertIsNone(self.b.box())

    def test_a_pasted_text_with_a_nul_is_no_number(self):
        self.start("en")
        self.click("EDITcfm")
        partner = self.b.value("EDITmmmh")
        self.b.insert_text("1\x002")
        self.assertEqual(self.b.value("EDITcfm"), "1\x002")
        self.b.control("EDITcfm").send_keys(Keys.TAB)
        # The error box, as for any other text that is no number.
        box = self.b.wait(self.b.box, what="the box")
        self.assertEqual((box["caption"], box["icon"]), ("quirvantor", True))
        self.assertEqual(self.b.value("EDITmmmh"), partner)

    def test_a_decimal_mark_other_than_point_or_comma_acts_as_the_point(self):
        # Arabic and Persian write 1.5 as "١٫٥", with the mark U+066B.
        for locale in ("ar-EG", "fa-IR"):
            with self.subTest(locale=locale):
                self.b.open(self.site.url, locale)
                self.assertEqual(self.b.js("return new Intl.NumberFormat().formatToParts(1.5)"
                                           ".find(p => p.type === 'decimal').value"), "\u066b")
                self.type("EDITcfm", "35.5")
                self.click("Button1")
                self.assertIsNone(self.b.box())
                self.assertEqual((self.b.value("EDITmmmh"), self.b.js("return document.documentElement.lang")),
                                 ("60.35", "en"))

    def test_a_box_shows_what_came_before_it_and_holds_back_what_follows(self):
        # (language, typed, button, the box's text, error icon, fields while it is up, and after it)
        rows = [
            # A bad voltage fails after the clocks are written.
            ("en", [("EDITvcore", "v"), ("EDITmulti", "12")], "BTNrechnen",
             "'v' ist kein gültiger Gleitkommawert.", True, {"EDITcpu": "1600"}, {"EDITcpu": "1600"}),
            # The separator warning comes before the fallback is written.
            ("de", [("EDITmhz", "1.3.3")], "BTNrating", "    Zuviele Trennzeichen!", False, {"EDITrating": ""},
             {"EDITrating": "-"}),
            ("en", [("EDITmmmh", "1.3.3")], "Button1", "    Zuviele Trennzeichen!", False, {"EDITcfm": ""},
             {"EDITcfm": "0"}),
            ("en", [("EDITmhz", "abc")], "BTNrating", "'abc' ist kein gültiger Gleitkommawert.", True,
             {"EDITrating": ""}, {"EDITrating": ""}),
        ]
        for language, typed, button, message, icon, visible, after in rows:
            with self.subTest(language=language, typed=typed):
                self.start(language)
                for name, text in typed:
                    self.type(name, text)
                self.b.control(button).click()
                box = self.b.wait(self.b.box, what="the box")
                self.assertEqual(box, {"caption": "quirvantor", "text": message, "focused": True, "icon": icon})
                self.assertEqual({name: self.b.value(name) for name in visible}, visible)
                # The window takes no click while the box is up.
                self.assertEqual(self.b.js("""const r = document.getElementById('main-BTNumrechnen')
                    .getBoundingClientRect(); const hit = document.elementFromPoint(r.x + 5, r.y + 5);
                    return hit.closest('#w-main') !== null;"""), False)
                self.b.active().send_keys(Keys.ENTER)
                self.b.wait(lambda: self.b.box() is None, what="the box to go")
                self.assertEqual({name: self.b.value(name) for name in after}, after)
                self.assertEqual(self.b.focused(), ("main", button))
        # Space and Escape confirm too.
        for key in (Keys.SPACE, Keys.ESCAPE):
            with self.subTest(key=repr(key)):
                self.start("en")
                self.type("EDITmhz", "abc")
                self.b.control("BTNrating").click()
                self.b.wait(self.b.box, what="the box")
                self.b.active().send_keys(key)
                self.b.wait(lambda: self.b.box() is None, what="the box to go")

    def fades(self):
        return self.b.js("return window.quirvantor.fades")

    def test_dialogs_are_centred_fade_in_and_out_and_the_divider_dialog_grows(self):
        for language in ("en", "de"):
            with self.subTest(language=language):
                self.start(language)
                self.click("BTNteiler")
                self.b.wait(lambda: len(self.fades()) == 1, what="the fade-in")
                self.b.idle()
                fade_in = self.fades()[0]
                self.assertEqual((fade_in["w"], fade_in["from"], fade_in["to"]), ("teiler", 0, 255))
                levels = fade_in["levels"]
                # One level a frame, rising, from 0 to 255, seen on many frames.
                self.assertEqual(levels[-1], 255)
                with self.subTest(step="the first frame near 0"):
                    if self.b.late_first_frame:
                        self.skipTest(self.b.late_first_frame)
                    self.assertLessEqual(levels[0], 30)
                self.assertEqual(levels, sorted(set(levels)))
                self.assertGreater(len(levels), 5)
                geometry = self.b.js("""const m = document.getElementById('w-main').getBoundingClientRect();
                    const d = document.getElementById('w-teiler');
                    return [m.left, m.top, m.width, m.height, d.offsetLeft - document.getElementById('w-main')
                            .offsetLeft, d.offsetTop - document.getElementById('w-main').offsetTop,
                            d.offsetWidth, d.offsetHeight, d.getAttribute('role'),
                            document.activeElement.id];""")
                _, _, mw, mh, dx, dy, dw, dh, role, focused = geometry
                self.assertEqual((dw, dh), (216, 192 + 27))
                # Centred as the behaviour rounds it: ties to even.
                self.assertEqual((dx, dy), (round((mw - dw) / 2), round((mh - dh) / 2)))
                self.assertEqual((role, focused), ("dialog", "teiler-BTNteiler"))
                self.click("CBOXteiler", "teiler")
                self.assertEqual(self.b.js("return document.getElementById('w-teiler').offsetHeight"), 317 + 27)
                self.assertTrue(self.b.control("EDITagp2", "teiler").is_displayed())
                self.assertEqual(self.b.js("return document.getElementById('teiler-BTNteiler').offsetTop"), 288)
                self.click("CBOXteiler", "teiler")
                self.assertEqual(self.b.js("return document.getElementById('w-teiler').offsetHeight"), 192 + 27)
                self.assertFalse(self.b.control("EDITagp2", "teiler").is_displayed())
                self.click("BTNteiler", "teiler")
                self.b.wait(lambda: self.b.js("return document.getElementById('w-teiler').hidden"),
                            what="the dialog to close")
                fade_out = self.fades()[1]
                self.assertEqual((fade_out["from"], fade_out["to"], fade_out["levels"][-1]), (255, 0, 0))
                self.assertEqual(fade_out["levels"], sorted(set(fade_out["levels"]), reverse=True))
                self.assertEqual(self.b.focused(), ("main", "BTNteiler"))

    def test_fade_levels_stay_within_0_to_255_when_a_frame_began_before_the_fade(self):
        with self.b.before_scripts(EARLY_FRAMES):
            self.start("en")
            self.click("BTNteiler")
            self.b.wait(lambda: len(self.fades()) == 1, what="the fade-in")
            self.b.idle()
            self.click("BTNteiler", "teiler")
            self.b.wait(lambda: self.b.js("return document.getElementById('w-teiler').hidden"),
                        what="the dialog to close")
        fades = self.fades()
        self.assertEqual([(f["from"], f["to"]) for f in fades], [(0, 255), (255, 0)])
        for fade in fades:
            with self.subTest(fade=(fade["from"], fade["to"])):
                levels = fade["levels"]
                self.assertEqual([level for level in levels if not 0 <= level <= 255], [])
                self.assertEqual(levels[-1], fade["to"])

    def test_the_exit_says_goodbye_fades_out_and_leaves_a_way_back(self):
        for language, goodbye, again, way in (
                ("en", "Quirvantor has ended.", "Start again", "#main-BTNbeenden"),
                ("de", "Quirvantor wurde beendet.", "Neu starten", "#main-BTNbeenden")):
            with self.subTest(language=language, way=way):
                # Two pages in the tab's history: the browser keeps the tab open.
                self.b.open(self.site.url + "?first", LOCALES[language])
                self.start(language)
                self.b.find(way).click()
                self.b.wait(lambda: self.b.js("return document.getElementById('t-main')?.textContent") == "BYE BYE!"
                            or "ended" in self.b.js("return document.body.innerHTML"), what="the exit")
                self.b.wait(lambda: self.b.js("return document.querySelector('.ended') !== null"), what="the end")
                self.assertEqual(self.b.js("return document.querySelector('.ended').textContent"),
                                 f"{goodbye} {again}")
                fade = self.fades()[-1] if self.b.js("return !!window.quirvantor") else None
                self.assertEqual((fade["w"], fade["from"], fade["to"], fade["levels"][-1]), ("main", 255, 0, 0))
                self.b.js("document.querySelector('.ended a').click()")
                self.b.wait_ready()

    def test_fields_take_what_their_typing_limits_allow(self):
        self.start("en")
        rows = [("EDITns", "12345", "123"), ("EDITcfm", "12345678", "123456"), ("EDITmulti", "12.345", "12.3"),
                ("EDITvcore", "1.23456", "1.234"), ("COBfsb", "133.333", "133.33")]
        for name, typed, kept in rows:
            with self.subTest(name=name):
                self.type(name, typed)
                self.assertEqual(self.b.value(name), kept)
                field = self.b.control(name)
                self.assertEqual(self.b.js("return ['inputmode', 'autocorrect', 'autocapitalize', 'spellcheck', "
                                           "'autocomplete'].map(a => arguments[0].getAttribute(a))", field),
                                 ["decimal", "off", "off", "false", "off"])
        # A field that became the output of its pair takes a result of any length.
        self.type("EDITmhz", "999999")
        self.click("BTNrating")
        self.assertEqual(self.b.value("EDITrating"), "1499499")

    def test_the_caption_blinks_and_the_document_title_stays_plain(self):
        for language, title, blanks in (("en", "Vorelix", 82), ("de", "Quirvantor", 75)):
            with self.subTest(language=language):
                self.start(language)
                caption = lambda: self.b.js("return document.getElementById('t-main').textContent")  # noqa: E731
                self.b.wait(lambda: caption() != title, timeout=5, what="the blink")
                self.assertEqual(caption(), " " * blanks + title)
                self.assertEqual(self.b.title(), title)
                self.b.wait(lambda: caption() == title, timeout=5, what="the blink back")

    def test_tab_goes_round_the_window_in_the_tables_order(self):
        main = ["EDITns", "COBram", "BTNumrechnen", "EDITcfm", "EDITmmmh", "Button1", "EDITmhz", "EDITrating",
                "BTNrating", "EDITmulti", "COBfsb", "COBcputyp", "EDITvcore", "BTNteiler", "BTNrechnen",
                "BTNbeenden", "BTNabout"]
        self.start("en")
        seen = []
        for _ in range(len(main) + 1):
            seen.append(self.b.focused())
            self.b.active().send_keys(Keys.TAB)
        self.assertEqual(seen, [("main", name) for name in main + main[:1]])
        # The divider dialog keeps Tab to itself.
        self.b.control("BTNteiler").send_keys(Keys.ENTER)
        self.b.wait(lambda: len(self.fades()) == 1, what="the dialog")
        self.b.idle()
        teiler = ["BTNteiler", "EDITpci2", "EDITpci3", "EDITpci4", "CBOXpci1", "CBOXpci2", "CBOXpci3", "CBOXteiler"]
        seen = []
        for _ in range(len(teiler) + 1):
            seen.append(self.b.focused())
            self.b.active().send_keys(Keys.TAB)
        self.assertEqual(seen, [("teiler", name) for name in teiler + teiler[:1]])

    def test_keyboard_alone_calculates_and_picks_from_the_lists(self):
        self.start("de")
        active = lambda: self.b.active()  # noqa: E731
        for _ in range(9):
            active().send_keys(Keys.TAB)
        active().send_keys("10")                  # EDITmulti
        active().send_keys(Keys.TAB)
        active().send_keys(Keys.CONTROL, "a")
        active().send_keys("100")                 # COBfsb
        for _ in range(4):
            active().send_keys(Keys.TAB)
        self.assertEqual(self.b.focused(), ("main", "BTNrechnen"))
        active().send_keys(Keys.SPACE)
        self.b.wait(lambda: self.b.value("EDITcpu") == "1000", what="the clocks")
        # The processor list opened, stepped and closed by keys: the close-up
        # loads the processor's voltage, as a pick by the mouse does.
        voltages = {}
        for way in ("keys", "mouse"):
            self.start("en")
            if way == "keys":
                cputyp = self.b.control("COBcputyp")
                cputyp.click()
                cputyp.send_keys(Keys.ALT, Keys.ARROW_DOWN)
                self.assertEqual(cputyp.get_attribute("aria-expanded"), "true")
                cputyp.send_keys(Keys.ARROW_DOWN)
                cputyp.send_keys(Keys.ENTER)
            else:
                self.b.js("document.querySelector('#main-COBcputyp + .drop').dispatchEvent("
                          "new MouseEvent('mousedown', {bubbles: true}))")
                self.b.find("#main-COBcputyp-list-0").click()
            self.assertEqual(self.b.control("COBcputyp").get_attribute("aria-expanded"), "false")
            voltages[way] = (self.b.value("COBcputyp"), self.b.value("EDITvcore"))
        self.assertNotEqual(voltages["keys"][1], "")
        self.assertEqual(voltages["keys"], voltages["mouse"])

    def test_every_way_a_list_closes_is_a_close_up(self):
        # Typing an item's name selects it without a close-up; the close-up
        # then loads that processor's voltage, however the list closes.
        self.start("en")
        self.assertEqual(self.b.value("EDITvcore"), "")
        self.b.js("document.querySelector('#main-COBcputyp + .drop').dispatchEvent("
                  "new MouseEvent('mousedown', {bubbles: true}))")
        name = self.b.find("#main-COBcputyp-list-0").text
        self.b.find("#main-COBcputyp-list-0").click()
        voltage = self.b.value("EDITvcore")
        self.assertNotEqual(voltage, "")
        closings = {
            "Escape": lambda field: field.send_keys(Keys.ESCAPE),
            "Alt+Up": lambda field: field.send_keys(Keys.ALT, Keys.ARROW_UP),
            "F4": lambda field: field.send_keys(Keys.F4),
            "Tab": lambda field: field.send_keys(Keys.TAB),
            "a click outside": lambda field: self.b.find("#w-main .caption").click(),
        }
        for way, close in closings.items():
            with self.subTest(way=way):
                self.start("en")
                self.type("COBcputyp", name)
                self.assertEqual(self.b.value("EDITvcore"), "")
                field = self.b.control("COBcputyp")
                field.send_keys(Keys.ALT, Keys.ARROW_DOWN)
                self.assertEqual(field.get_attribute("aria-expanded"), "true")
                close(field)
                self.assertEqual(field.get_attribute("aria-expanded"), "false")
                self.assertEqual(self.b.value("EDITvcore"), voltage)

    def test_a_fade_holds_the_input(self):
        self.start("en")
        held = self.b.js_async("""const done = arguments[arguments.length - 1];
            document.getElementById('main-BTNteiler').click();
            const probe = () => {
              const veil = document.querySelector('.veil[style*="z-index: 100"]');
              if (!veil) { requestAnimationFrame(probe); return; }
              const r = document.getElementById('main-BTNrechnen').getBoundingClientRect();
              const key = new KeyboardEvent('keydown', {key: 'Tab', bubbles: true, cancelable: true});
              document.activeElement.dispatchEvent(key);
              done([document.elementFromPoint(r.x + 5, r.y + 5) === veil, key.defaultPrevented]);
            };
            probe();""")
        self.assertEqual(held, [True, True])
        self.b.idle()
        self.assertIsNone(self.b.js("return document.querySelector('.veil[style*=\"z-index: 100\"]')"))

    def assertAccessible(self, role, name):
        self.assertTrue(self.b.accessible(role, name), f"no {role} named {name!r} in the accessibility tree")

    def test_screen_readers_hear_the_tables_names(self):
        for language, expected in (
                ("en", [("textbox", "RAM: Access time (ns)"), ("combobox", "CPU: CPU type"),
                        ("button", "CPU: Calculate clocks and dissipation"), ("textbox", "CPU: CPU clock (MHz)")]),
                ("de", [("textbox", "RAM: Zugriffszeit (ns)"), ("combobox", "CPU: Prozessortyp"),
                        ("button", "CPU: Takte und Abwärme berechnen")])):
            with self.subTest(language=language):
                self.start(language)
                for role, name in expected:
                    self.assertAccessible(role, name)
                self.click("BTNteiler")
                self.b.idle()
                self.assertAccessible("dialog", "Divider" if language == "en" else "Teiler")

    def test_screen_readers_hear_the_error_box(self):
        self.start("en")
        self.type("EDITmhz", "abc")
        self.b.control("BTNrating").click()
        self.b.wait(self.b.box, what="the box")
        self.assertAccessible("alertdialog", "quirvantor")

    def test_nothing_leaves_the_origin_and_the_page_works_offline(self):
        self.start("en")
        self.b.wait(lambda: self.b.js("return navigator.serviceWorker.controller !== null"), timeout=20,
                    what="the service worker")
        origins = self.b.js("return performance.getEntriesByType('resource').map(e => new URL(e.name).origin)")
        self.assertEqual(set(origins) - {self.site.url.rstrip("/")}, set())
        with self.subTest(step="installable"):
            self.assertEqual(self.b.installability_errors(), [])
        self.site.stop()
        try:
            self.b.reload()
            self.b.wait_ready()
            self.type("EDITns", "5")
            self.click("BTNumrechnen")
            self.assertEqual(self.b.value("EDITnsmhz"), "200")
        finally:
            self.__class__.site = Site(SITE)

    def test_a_narrow_screen_shows_the_whole_window_scaled(self):
        with self.b.viewport(240, 320) as (screen, _):
            self.start("en")
            width = self.b.js("return document.getElementById('w-main').getBoundingClientRect().right")
            self.assertLessEqual(width, screen)
            self.assertLessEqual(self.b.js("return document.documentElement.scrollWidth"), screen)
            self.type("EDITns", "5")
            self.click("BTNumrechnen")
            self.assertEqual(self.b.value("EDITnsmhz"), "200")

    def test_opened_from_disk_it_works_too(self):
        self.b.open((SITE / "index.html").resolve().as_uri(), "de-DE")
        self.type("EDITns", "6")
        self.click("BTNumrechnen")
        self.assertEqual(self.b.value("EDITnsmhz"), "166,67")
        self.assertNoErrorsLogged()


# What the page does wrong in this engine: those tests are to fail, until it is mended.
for name in ENGINES[ENGINE].known_faults:
    setattr(Page, name, unittest.expectedFailure(getattr(Page, name)))

if __name__ == "__main__":
    unittest.main(verbosity=2)
