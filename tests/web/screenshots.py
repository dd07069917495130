#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The three windows of the page in both languages as PNG files:
  screenshots.py SITE_FOLDER OUT_FOLDER
web-main-en.png, web-teiler-de.png, web-about-en.png and so on, each the
window with its drawn frame, as headless Chromium draws it."""
import pathlib
import sys

from browser import Chromium, Site


def main():
    site_folder, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    site = Site(site_folder)
    browser = Chromium(640, 640)
    try:
        for language, locale in (("en", "en-US"), ("de", "de-DE")):
            for window, button in (("main", None), ("teiler", "BTNteiler"), ("about", "BTNabout")):
                browser.open(site.url, locale)
                # The caption as it stands before the first blink.
                browser.js("document.getElementById('t-main').textContent = document.title")
                if button:
                    browser.control(button).click()
                    browser.wait(lambda: browser.js("return window.quirvantor.fades.length") == 1, what="the dialog")
                    browser.idle()
                element = browser.driver.find_element("id", f"w-{window}")
                path = out / f"web-{window}-{language}.png"
                path.write_bytes(element.screenshot_as_png)
                print(path)
    finally:
        browser.quit()
        site.stop()


if __name__ == "__main__":
    main()
