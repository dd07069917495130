# SPDX-License-Identifier: GPL-3.0-or-later
"""The page in a browser, served from 127.0.0.1 by the test itself: headless
Chromium and WebKitGTK's MiniBrowser (on an X server of the test's own)
through WebDriver, headless Firefox through WebDriver BiDi. Each engine is an
adapter with the same few calls, which the steps use alone; what an engine
cannot do raises unittest.SkipTest with the reason. Nothing outlives a run:
the server, the browser, its X server and its profile folder go when it ends."""
import contextlib
import functools
import http.server
import json
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

# The tests serve the site as scripts/run --web does, with the same types.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web"))
import serve  # noqa: E402


class Site:
    """The site folder over HTTP on a free port of 127.0.0.1."""

    def __init__(self, folder):
        handler = functools.partial(serve.Handler, directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        if self.thread:
            self.server.shutdown()
            self.server.server_close()
            self.thread.join()
            self.thread = None


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def cannot_start(engine, why):
    return RuntimeError(f"{engine} cannot be started: {why} (scripts/install-deps --tests --web installs it)")


def need(engine, *paths):
    for path in paths:
        if not os.access(path, os.X_OK):
            raise cannot_start(engine, f"{path} is missing")


class Browser:
    """What the steps do in a page, the same in every engine; an engine's
    adapter starts it and gives it its locale, its viewport and the calls
    below it names."""

    name = "?"
    width, height = 480, 640
    # Test name: what the page does wrong there in this engine.
    known_faults = {}
    # Why the first frame of a fade may come late in this engine, if it may.
    late_first_frame = None

    def open(self, url, locale="en-US"):
        self.set_locale(locale)
        self.navigate(url)
        self.wait_ready()

    def wait_ready(self, timeout=20):
        # Between two documents (after a reload, say) there is no root
        # element for a moment: not ready yet.
        self.wait(lambda: self.js("const root = document.documentElement;"
                                  " return root !== null && 'ready' in root.dataset"), timeout)
        # The start-up step has run once the module answered the activation.
        self.wait(lambda: self.js("return document.documentElement.lang !== ''"), timeout)

    def wait(self, condition, timeout=10, what="condition"):
        end = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > end:
                raise AssertionError(f"timed out waiting for {what}")
            time.sleep(0.02)

    def title(self):
        return self.js("return document.title")

    def control(self, name, window="main"):
        return self.find(f"#{window}-{name}")

    def value(self, name, window="main"):
        return self.js("return document.getElementById(arguments[0]).value", f"{window}-{name}")

    def focused(self):
        """The focused control as (window, name)."""
        window, _, name = self.js("return document.activeElement.id").partition("-")
        return window, name

    def idle(self):
        """Until no fade plays and no box is up."""
        self.wait(lambda: self.js("return !document.querySelector('.veil[style*=\"z-index: 100\"]')"),
                  what="the fades' end")

    def box(self):
        return self.js("""const b = document.querySelector('[role=alertdialog]');
            return b && {caption: b.querySelector('.title').textContent, text: b.querySelector('.text').textContent,
                         focused: document.activeElement === b.querySelector('button'),
                         icon: !!b.querySelector('.icon')};""")

    def insert_text(self, text):
        """Puts text in at the caret as a paste or an input method does."""
        self.js("document.execCommand('insertText', false, arguments[0])", text)

    def installability_errors(self):
        raise unittest.SkipTest(f"{self.name} has no install prompt for a web app, so nothing to ask it")


class SeleniumBrowser(Browser):
    """An engine driven through classic WebDriver by Selenium."""

    def navigate(self, url):
        self.driver.get(url)

    def reload(self):
        self.driver.refresh()

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def js_async(self, script, *args):
        return self.driver.execute_async_script(script, *args)

    def find(self, css):
        return self.driver.find_element(By.CSS_SELECTOR, css)

    def active(self):
        return self.driver.switch_to.active_element


class Chromium(SeleniumBrowser):
    """Headless Chromium with a profile of its own; closed network features."""

    name = "Chromium"

    def __init__(self, width=480, height=640):
        need(self.name, "/usr/bin/chromium", "/usr/bin/chromedriver")
        self.profile = tempfile.mkdtemp(prefix="quirvantor-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for flag in ("--headless=new", "--disable-gpu", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--no-first-run", "--disable-quic",
                     "--disable-default-apps", "--disable-extensions", "--disable-dev-shm-usage",
                     f"--user-data-dir={self.profile}",
                     f"--window-size={width},{height}"):
            options.add_argument(flag)
        # Chromium's sandbox refuses to run as root.
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        # Chromium keeps its crash reports under the user's configuration
        # folder whatever the profile: here that is the profile too, so that
        # nothing of a run stays in the home folder.
        environment = {**os.environ, "XDG_CONFIG_HOME": self.profile, "XDG_CACHE_HOME": self.profile}
        try:
            self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver", env=environment), options=options)
        except Exception:
            shutil.rmtree(self.profile, ignore_errors=True)
            raise
        self.locale = None

    def quit(self):
        with contextlib.suppress(WebDriverException):
            self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def cdp(self, command, **params):
        return self.driver.execute_cdp_cmd(command, params)

    @contextlib.contextmanager
    def before_scripts(self, source):
        """Runs source in every document opened meanwhile, before any script of its own."""
        added = self.cdp("Page.addScriptToEvaluateOnNewDocument", source=source)["identifier"]
        try:
            yield
        finally:
            self.cdp("Page.removeScriptToEvaluateOnNewDocument", identifier=added)

    def set_locale(self, locale):
        if locale == self.locale:
            return
        # An override in force must be cleared before another is set.
        self.cdp("Emulation.setLocaleOverride")
        self.cdp("Emulation.setLocaleOverride", locale=locale)
        self.locale = locale

    def errors(self):
        """What the page wrote to the console as errors, and its uncaught exceptions."""
        return [e for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]

    def insert_text(self, text):
        self.cdp("Input.insertText", text=text)

    def accessible(self, role, name):
        """Whether the accessibility tree has a node of that role and name."""
        nodes = self.cdp("Accessibility.getFullAXTree")["nodes"]
        return (role, name) in {(n.get("role", {}).get("value"), n.get("name", {}).get("value")) for n in nodes}

    @contextlib.contextmanager
    def viewport(self, width, height):
        """A phone's screen of that size meanwhile; gives the size it has."""
        self.cdp("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1, mobile=True)
        try:
            yield width, height
        finally:
            self.cdp("Emulation.clearDeviceMetricsOverride")

    def installability_errors(self):
        return self.cdp("Page.getInstallabilityErrors")["installabilityErrors"]


class XServer:
    """Xvfb on a display number it picks itself, for as long as the test needs it."""

    def __init__(self, width=1280, height=1024):
        need("Xvfb", "/usr/bin/Xvfb")
        read, write = os.pipe()
        self.process = subprocess.Popen(["/usr/bin/Xvfb", "-displayfd", str(write), "-nolisten", "tcp",
                                         "-screen", "0", f"{width}x{height}x24"],
                                        pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as displays:
            number = displays.readline().strip()
        if not number:
            self.process.wait()
            raise cannot_start("Xvfb", f"it ended with status {self.process.returncode}")
        self.display = f":{number}"

    def stop(self):
        self.process.terminate()
        self.process.wait()


class WebKit(SeleniumBrowser):
    """WebKitGTK's MiniBrowser through WebKitWebDriver, on an X server of its
    own. Its language is the C library's locale of the browser's processes,
    so there is one browser for each locale, each started when first asked
    for; the locales are compiled into the profile folder."""

    name = "WebKit"
    # A C++ exception thrown in the module recurses between two of its
    # functions until JavaScriptCore's stack runs out (RangeError): the error
    # box never comes up.
    known_faults = dict.fromkeys(
        ("test_a_box_shows_what_came_before_it_and_holds_back_what_follows",
         "test_a_pasted_text_with_a_nul_is_no_number", "test_screen_readers_hear_the_error_box"),
        "a thrown C++ exception overflows JavaScriptCore's stack (RangeError), so no error box comes up")
    minibrowser = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
    late_first_frame = ("MiniBrowser draws a dialog's first frame in software on Xvfb, on two busy cores late "
                        "enough that the fade is past 30 of 255 there")

    def __init__(self):
        need(self.name, "/usr/bin/WebKitWebDriver", self.minibrowser, "/usr/bin/localedef")
        self.profile = tempfile.mkdtemp(prefix="quirvantor-webkit-")
        self.drivers = {}
        self.driver = None
        self.size = (self.width, self.height)
        try:
            self.x = XServer()
            self.set_locale("en-US")
        except Exception:
            self.quit()
            raise

    def start(self, locale):
        environment = {**os.environ, "DISPLAY": self.x.display, "HOME": self.profile, "TMPDIR": self.profile,
                       "XDG_CONFIG_HOME": self.profile, "XDG_CACHE_HOME": self.profile,
                       "XDG_DATA_HOME": self.profile, "XDG_RUNTIME_DIR": self.profile,
                       "LOCPATH": self.profile, "LC_ALL": self.compile(locale), "LANGUAGE": "",
                       # Drawn without GL, which Xvfb has only in software: frames come as often as elsewhere.
                       "WEBKIT_DISABLE_COMPOSITING_MODE": "1"}
        environment.pop("WAYLAND_DISPLAY", None)
        port = free_port()
        process = subprocess.Popen(["/usr/bin/WebKitWebDriver", f"--port={port}"], env=environment,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        options = webdriver.WebKitGTKOptions()
        options.binary_location = self.minibrowser
        options.add_argument("--automation")
        end = time.monotonic() + 20
        while True:
            try:
                driver = webdriver.Remote(command_executor=f"http://127.0.0.1:{port}", options=options)
                break
            except WebDriverException as error:
                if process.poll() is not None or time.monotonic() > end:
                    self.end(process)
                    raise cannot_start(self.name, error.msg) from error
                if "Connection refused" not in str(error) and "Max retries" not in str(error):
                    self.end(process)
                    raise cannot_start(self.name, error.msg) from error
                time.sleep(0.1)
            except Exception as error:  # the driver does not listen yet
                if process.poll() is not None or time.monotonic() > end:
                    self.end(process)
                    raise cannot_start(self.name, f"WebKitWebDriver answered no session: {error}") from error
                time.sleep(0.1)
        driver.process = process
        return driver

    def compile(self, locale):
        """The C library's name of locale, compiled into the profile folder."""
        if locale == "en-US":
            return "C.UTF-8"  # WebKit's en-US
        name = locale.replace("-", "_") + ".UTF-8"
        if not os.path.isdir(os.path.join(self.profile, name)):
            subprocess.run(["/usr/bin/localedef", "-i", locale.replace("-", "_"), "-f", "UTF-8",
                            os.path.join(self.profile, name)], check=True, capture_output=True)
        return name

    @staticmethod
    def end(process):
        with contextlib.suppress(ProcessLookupError):
            os.killpg(process.pid, signal.SIGTERM)
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()

    def quit(self):
        for driver in self.drivers.values():
            with contextlib.suppress(WebDriverException):
                driver.quit()
            self.end(driver.process)
        self.drivers = {}
        if hasattr(self, "x"):
            self.x.stop()
        shutil.rmtree(self.profile, ignore_errors=True)

    def set_locale(self, locale):
        if locale not in self.drivers:
            self.drivers[locale] = self.start(locale)
        self.driver = self.drivers[locale]
        self.resize()

    def resize(self):
        """The window sized so that its page has self.size, as near as the window allows."""
        width, height = self.size
        for _ in range(2):
            inner = self.js("return [innerWidth, innerHeight]")
            if inner == [width, height]:
                break
            outer = self.driver.get_window_size()
            self.driver.set_window_size(outer["width"] + width - inner[0], outer["height"] + height - inner[1])

    @contextlib.contextmanager
    def viewport(self, width, height):
        # The window has a smallest width of its own (its toolbar's).
        self.size = (width, height)
        try:
            self.resize()
            inner = self.js("return [innerWidth, innerHeight]")
            if inner[0] > width:
                raise unittest.SkipTest(f"MiniBrowser's window is no narrower than {inner[0]} px (its toolbar's "
                                        f"width), and WebKitWebDriver emulates no screen of {width} px")
            yield tuple(inner)
        finally:
            self.size = (self.width, self.height)
            self.resize()

    @contextlib.contextmanager
    def before_scripts(self, source):
        raise unittest.SkipTest("WebKitWebDriver runs no script of the test's before the page's own "
                                "(no BiDi, no user scripts through WebDriver)")
        yield

    def errors(self):
        raise unittest.SkipTest("WebKitWebDriver gives the test no console, and MiniBrowser in automation "
                                "mode writes none to its output")

    def accessible(self, role, name):
        elements = self.driver.find_elements(By.CSS_SELECTOR, "input, button, [role]")
        return any(e.aria_role == role and e.accessible_name == name for e in elements)


class BiDiError(Exception):
    pass


class Element:
    """A node of the page as the BiDi client knows it: a small part of what
    Selenium's WebElement offers, with the same names."""

    def __init__(self, browser, shared_id):
        self.browser = browser
        self.shared_id = shared_id

    def call(self, function, *args):
        return self.browser.call(function, self, *args)

    @property
    def text(self):
        return self.call("(e) => e.innerText")

    def get_attribute(self, name):
        return self.call("(e, name) => e.getAttribute(name)", name)

    get_dom_attribute = get_attribute

    def is_displayed(self):
        return self.call("(e) => e.checkVisibility({visibilityProperty: true, opacityProperty: true})")

    def click(self):
        self.call("(e) => e.scrollIntoView({block: 'nearest', inline: 'nearest'})")
        origin = {"type": "element", "element": {"sharedId": self.shared_id}}
        self.browser.actions({"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"}, "actions": [
            {"type": "pointerMove", "x": 0, "y": 0, "origin": origin, "duration": 0},
            {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]})

    # WebDriver's key values for the modifiers, which stay down to the end
    # of what is typed, as in classic WebDriver's Element Send Keys.
    MODIFIERS = {"\ue008", "\ue009", "\ue00a", "\ue03d", "\ue050", "\ue051", "\ue052", "\ue053"}

    def send_keys(self, *values):
        self.call("(e) => { if (document.activeElement !== e) e.focus(); }")
        actions, held = [], []
        for key in "".join(values):
            if key in self.MODIFIERS:
                actions.append({"type": "keyDown", "value": key})
                held.append(key)
            elif key == "\ue000":  # NULL lets go of the modifiers
                actions += [{"type": "keyUp", "value": k} for k in reversed(held)]
                held = []
            else:
                actions += [{"type": "keyDown", "value": key}, {"type": "keyUp", "value": key}]
        actions += [{"type": "keyUp", "value": k} for k in reversed(held)]
        self.browser.actions({"type": "key", "id": "keyboard", "actions": actions})


class Firefox(Browser):
    """Headless Firefox ESR with a profile of its own, driven through
    WebDriver BiDi, which it speaks itself, over a websocket."""

    name = "Firefox"

    def __init__(self):
        need(self.name, "/usr/bin/firefox-esr")
        try:
            import websocket
        except ImportError as error:
            raise cannot_start(self.name, "python3-websocket is missing") from error
        self.profile = tempfile.mkdtemp(prefix="quirvantor-firefox-")
        self.process = None
        self.logged = []
        self.preloads = []
        self.next_id = 0
        self.locale = None
        try:
            self.launch(websocket)
        except Exception:
            self.quit()
            raise

    def launch(self, websocket):
        environment = {**os.environ, "HOME": self.profile, "TMPDIR": self.profile,
                       "XDG_CONFIG_HOME": self.profile, "XDG_CACHE_HOME": self.profile}
        environment.pop("DISPLAY", None)
        environment.pop("WAYLAND_DISPLAY", None)
        self.process = subprocess.Popen(["/usr/bin/firefox-esr", "--headless", "--no-remote", "--profile", self.profile,
                                         "--remote-debugging-port=0"], env=environment, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, text=True, start_new_session=True)
        said = []
        address = threading.Event()

        def read():
            for line in self.process.stderr:
                said.append(line)
                if re.search(r"WebDriver BiDi listening on ws://", line):
                    address.set()
            address.set()
        threading.Thread(target=read, daemon=True).start()
        if not address.wait(60) or not said or "listening" not in said[-1]:
            raise cannot_start(self.name, "no WebDriver BiDi address: " + "".join(said[-5:]).strip())
        url = re.search(r"(ws://\S+)", said[-1]).group(1)
        # Firefox refuses a websocket whose request names an origin.
        self.socket = websocket.create_connection(url + "/session", suppress_origin=True, timeout=60)
        self.command("session.new", capabilities={"alwaysMatch": {"unhandledPromptBehavior": {"default": "ignore"}}})
        self.command("session.subscribe", events=["log.entryAdded"])
        # The tab Firefox opens with never has the focus: one of the test's own has.
        first = self.command("browsingContext.getTree")["contexts"][0]["context"]
        self.context = self.command("browsingContext.create", type="tab")["context"]
        self.command("browsingContext.close", context=first)
        self.command("browsingContext.setViewport", context=self.context,
                     viewport={"width": self.width, "height": self.height}, devicePixelRatio=1)

    def command(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("method") == "log.entryAdded":
                self.logged.append(message["params"])
            if message.get("id") == self.next_id:
                if message["type"] == "error":
                    raise BiDiError(f"{method}: {message['error']}: {message.get('message')}")
                return message["result"]

    def quit(self):
        if self.process:
            with contextlib.suppress(Exception):
                self.command("browser.close")
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()
            with contextlib.suppress(ProcessLookupError):
                os.killpg(self.process.pid, signal.SIGKILL)
            self.process = None
        shutil.rmtree(self.profile, ignore_errors=True)

    def set_locale(self, locale):
        if locale != self.locale:
            self.command("emulation.setLocaleOverride", locale=locale, contexts=[self.context])
            self.locale = locale

    def navigate(self, url):
        self.command("browsingContext.navigate", context=self.context, url=url, wait="complete")

    def reload(self):
        self.command("browsingContext.reload", context=self.context, wait="complete")

    def actions(self, source):
        self.command("input.performActions", context=self.context, actions=[source])

    # Values to and from the page, as BiDi writes them.
    def to_remote(self, value):
        if isinstance(value, Element):
            return {"sharedId": value.shared_id}
        if value is None:
            return {"type": "null"}
        if isinstance(value, bool):
            return {"type": "boolean", "value": value}
        if isinstance(value, (int, float)):
            return {"type": "number", "value": value}
        if isinstance(value, str):
            return {"type": "string", "value": value}
        if isinstance(value, (list, tuple)):
            return {"type": "array", "value": [self.to_remote(v) for v in value]}
        return {"type": "object", "value": [[k, self.to_remote(v)] for k, v in value.items()]}

    def from_remote(self, remote):
        kind, value = remote["type"], remote.get("value")
        if kind in ("undefined", "null"):
            return None
        if kind == "number" and isinstance(value, str):
            return float(value.replace("Infinity", "inf"))
        if kind in ("string", "number", "boolean"):
            return value
        if kind in ("array", "set", "nodelist", "htmlcollection"):
            return [self.from_remote(v) for v in value]
        if kind in ("object", "map"):
            return {k if isinstance(k, str) else self.from_remote(k): self.from_remote(v) for k, v in value}
        if kind == "node":
            return Element(self, remote["sharedId"])
        return value

    def call(self, function, *args, wait=False):
        result = self.command("script.callFunction", functionDeclaration=function, awaitPromise=wait,
                              target={"context": self.context}, arguments=[self.to_remote(a) for a in args],
                              resultOwnership="none")
        if result["type"] == "exception":
            raise BiDiError(result["exceptionDetails"]["text"])
        return self.from_remote(result["result"])

    def js(self, script, *args):
        return self.call(f"function() {{\n{script}\n}}", *args)

    def js_async(self, script, *args):
        """As classic WebDriver's asynchronous script: the last argument is the callback."""
        return self.call(f"""function(...args) {{
            return new Promise((done) => {{ (function() {{\n{script}\n}}).apply(this, [...args, done]); }});
        }}""", *args, wait=True)

    def find(self, css):
        found = self.command("browsingContext.locateNodes", context=self.context,
                             locator={"type": "css", "value": css}, maxNodeCount=1)["nodes"]
        if not found:
            raise AssertionError(f"no element {css}")
        return Element(self, found[0]["sharedId"])

    def active(self):
        return self.js("return document.activeElement")

    @contextlib.contextmanager
    def before_scripts(self, source):
        added = self.command("script.addPreloadScript", functionDeclaration=f"() => {{\n{source}\n}}",
                             contexts=[self.context])["script"]
        try:
            yield
        finally:
            self.command("script.removePreloadScript", script=added)

    def errors(self):
        self.js("return 0")  # what was logged before it has come in
        errors = [e for e in self.logged if e["level"] == "error"]
        self.logged = []
        return errors

    def accessible(self, role, name):
        return bool(self.command("browsingContext.locateNodes", context=self.context,
                                 locator={"type": "accessibility", "value": {"role": role, "name": name}},
                                 maxNodeCount=1)["nodes"])

    @contextlib.contextmanager
    def viewport(self, width, height):
        self.command("browsingContext.setViewport", context=self.context, viewport={"width": width, "height": height})
        try:
            yield width, height
        finally:
            self.command("browsingContext.setViewport", context=self.context,
                         viewport={"width": self.width, "height": self.height})


ENGINES = {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}
