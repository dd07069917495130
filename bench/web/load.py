#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page against a bare page with the same controls, in headless
Chromium, loads taking turns, and the time of one "=" of the CPU group:
  load.py SITE_FOLDER [LOADS]     (default 20 loads of each page)
The bare page is the main window's drawn controls, style and font, and a
script that only marks them drawn: none of the program. Each load starts
with an empty cache and past the service worker, as a first visit does.
Bytes are what the loads fetched, and what a host serving them with gzip
would send."""
import gzip
import pathlib
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "web"))
from browser import Browser, Site  # noqa: E402

BARE_SCRIPT = """"use strict";
(async () => {
  for (const [file, weight] of [["sans.woff2", "400"], ["sans-bold.woff2", "700"]]) {
    const face = new FontFace("Quirvantor Sans", `url("${file}")`, { weight });
    document.fonts.add(face);
    await face.load();
  }
  const cpu = document.getElementById("main-EDITcpu");
  document.getElementById("main-BTNrechnen").addEventListener("click", () => { cpu.value = "1333.3"; });
  requestAnimationFrame(() => requestAnimationFrame(() => {
    document.documentElement.dataset.ready = "";
    document.documentElement.lang = "en";
    performance.mark("quirvantor-ready");
  }));
})();
"""


def bare_site(browser, site, site_folder, folder):
    browser.open(site.url)
    window = browser.js("""const w = document.getElementById('w-main').cloneNode(true);
        w.style.opacity = ''; return w.outerHTML;""")
    for name in ("style.css", "sans.woff2", "sans-bold.woff2"):
        shutil.copy(site_folder / name, folder / name)
    (folder / "bare.js").write_text(BARE_SCRIPT)
    (folder / "index.html").write_text(f"""<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>bare</title><link rel="stylesheet" href="style.css">
<script src="bare.js" defer></script></head>
<body><div id="desktop">{window}</div></body></html>
""")


def load(browser, url):
    browser.cdp("Network.clearBrowserCache")
    browser.driver.get(url)
    browser.wait_ready()
    ready = browser.js("return performance.getEntriesByName('quirvantor-ready')[0].startTime")
    fetched = browser.js("""return [performance.getEntriesByType('navigation')[0],
        ...performance.getEntriesByType('resource')].map(e => [new URL(e.name).pathname, e.transferSize]);""")
    return ready, fetched


def gzipped(folder, path):
    name = path.strip("/") or "index.html"
    return len(gzip.compress((folder / name).read_bytes(), 9))


def main():
    site_folder = pathlib.Path(sys.argv[1])
    loads = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    bare_folder = pathlib.Path(tempfile.mkdtemp(prefix="quirvantor-bare-"))
    site, bare, browser = Site(site_folder), None, Browser(640, 640)
    try:
        bare_site(browser, site, site_folder, bare_folder)
        bare = Site(bare_folder)
        browser.cdp("Network.enable")
        browser.cdp("Network.setCacheDisabled", cacheDisabled=True)
        browser.cdp("Network.setBypassServiceWorker", bypass=True)
        times = {"page": [], "bare": []}
        fetched = {}
        for _ in range(loads):
            for name, url in (("page", site.url), ("bare", bare.url)):
                ready, files = load(browser, url)
                times[name].append(ready)
                fetched[name] = files
        # One "=" of the CPU group, from the click to the results in the fields.
        browser.open(site.url)
        browser.control("EDITmulti").send_keys("10")
        clicks = browser.js("""const button = document.getElementById('main-BTNrechnen');
            const cpu = document.getElementById('main-EDITcpu');
            const times = [];
            for (let i = 0; i < 400; ++i) {
              cpu.value = '';
              const start = performance.now();
              button.click();
              const end = performance.now();
              if (cpu.value !== '1333.3') throw new Error('no result: ' + cpu.value);
              times.push(end - start);
            }
            const t0 = performance.now();
            for (let i = 0; i < 400; ++i) button.click();
            return [times, (performance.now() - t0) / 400];""")
    finally:
        browser.quit()
        site.stop()
        if bare:
            bare.stop()
        shutil.rmtree(bare_folder, ignore_errors=True)

    def summary(values):
        return f"{statistics.median(values):.1f} ms ({min(values):.1f}–{max(values):.1f})"

    page, plain = statistics.median(times["page"]), statistics.median(times["bare"])
    print(f"loads taking turns: {loads} of each, empty cache, past the service worker")
    print(f"  page: main window drawn and answering after {summary(times['page'])}")
    print(f"  bare page with the same controls:        {summary(times['bare'])}")
    print(f"  page ÷ bare: {page / plain:.2f} (target ≤ 1.2)")
    for name, folder in (("page", site_folder), ("bare", bare_folder)):
        files = fetched[name]
        raw = sum(size for _, size in files)
        print(f"  {name}: {len(files)} files, {raw} bytes transferred as served"
              + (f", {sum(gzipped(folder, path) for path, _ in files)} with gzip" if name == "page" else ""))
    per_click, mean = clicks
    print(f'CPU "=": click to results, median {statistics.median(per_click):.3f} ms, '
          f"max {max(per_click):.3f} ms, mean of 400 in a row {mean:.3f} ms (target < 2 ms)")


if __name__ == "__main__":
    main()
