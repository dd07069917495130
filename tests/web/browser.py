# SPDX-License-Identifier: GPL-3.0-or-later
"""The page in headless Chromium through WebDriver, served from 127.0.0.1 by
the test itself; nothing outlives a run: the server, the browser and its
profile folder go when it ends."""
import contextlib
import functools
import http.server
import os
import shutil
import sys
import tempfile
import threading
import time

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


class Browser:
    """Headless Chromium with a profile of its own; closed network features."""

    def __init__(self, width=480, height=640):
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

    def open(self, url, locale="en-US"):
        self.set_locale(locale)
        self.driver.get(url)
        self.wait_ready()

    def wait_ready(self, timeout=20):
        self.wait(lambda: self.js("return 'ready' in document.documentElement.dataset"), timeout)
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

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def control(self, name, window="main"):
        return self.driver.find_element(By.ID, f"{window}-{name}")

    def value(self, name, window="main"):
        return self.js("return document.getElementById(arguments[0]).value", f"{window}-{name}")

    def focused(self):
        """The focused control as (window, name)."""
        window, _, name = self.driver.switch_to.active_element.get_attribute("id").partition("-")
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
