# SPDX-License-Identifier: GPL-3.0-or-later
"""The sweeps of quirvantor-cli at their edges, read back with csv and json:
sweeps.py [RUNNER...] PROGRAM
where a runner (an emulator and its options) starts each program of a cross build."""
import csv
import fcntl
import io
import json
import os
import pty
import random
import re
import select
import signal
import shutil
import struct
import termios
import subprocess
import sys
import tempfile
import threading
import time
import xml.etree.ElementTree as ET
import zlib
from decimal import Decimal

CLI = sys.argv[-1]
RUNNER = sys.argv[1:-1]
failures = []
# A shell starts a background job with SIGINT ignored, and a sweep keeps a
# signal ignored as it found it: the sweeps here get it as from a terminal.
signal.signal(signal.SIGINT, signal.default_int_handler)


def run(*args):
    return subprocess.run([*RUNNER, CLI, *args], capture_output=True, text=True)


def check(name, condition, detail=""):
    if not condition:
        failures.append(f"{name}: {detail}")


def rows(*args, mark="."):
    done = run("--format", "csv", "--decimal-mark", mark, "sweep", *args)
    check(" ".join(args), done.returncode == 0, done.stderr)
    table = list(csv.reader(io.StringIO(done.stdout, newline=""), delimiter=";" if mark == "," else ","))
    return table[1:], done.stderr


# Steps are counted: exactly 10,001 rows, the last on 200.
table, _ = rows("--fsb", "100:200:0.01", "--multi", "10")
check("100:200:0.01 rows", len(table) == 10001, len(table))
check("100:200:0.01 ends on 200", table[-1][0] == "200", table[-1])
check("100:200:0.01 exact steps", table[1][0] == "100.01" and table[5000][0] == "150", (table[1], table[5000]))

# An end that is not on a step: the last row is the last step below it.
table, _ = rows("--fsb", "0:1:0.3", "--multi", "10")
check("0:1:0.3", [row[0] for row in table] == ["0", "0.3", "0.6", "0.9"], [row[0] for row in table])
# Below zero, and past the 64 bits the digits usually fit in.
table, _ = rows("--fsb", "-0.25:0:0.125", "--multi", "10")
check("-0.25:0:0.125", [row[0] for row in table] == ["-0.25", "-0.125", "0"], [row[0] for row in table])
table, _ = rows("--fsb", "1.5:1.5000000000000000000000000001:0.0000000000000000000000000001", "--multi", "1")
check("28 decimals", [row[0] for row in table] == ["1.5", "1.5000000000000000000000000001"], [row[0] for row in table])

# A sweep of the multiplier, with the comma mark.
table, _ = rows("--fsb", "133,33", "--multi", "10:11:0,5", mark=",")
check("multiplier sweep", [row[1] for row in table] == ["10", "10,5", "11"], table)
check("multiplier sweep clocks", table[0][2] == "1333,3", table[0])

# Usage errors: zero or negative step, FROM above TO, no range or two, more
# digits than the exact steps hold once all parts have the finest scale.
huge = "1" + "0" * 29
for args in (["--fsb", "100:200:0"], ["--fsb", "100:200:-1"], ["--fsb", "200:100:1"], ["--fsb", "100"],
             ["--fsb", "100:101:1", "--multi", "1:2:1"], ["--fsb", "1e2:2e2:1"],
             ["--fsb", f"{huge}:{huge}:0.{'0' * 29}1"]):
    done = run("sweep", "--multi", "10", *args) if "--multi" not in args else run("sweep", *args)
    check(f"usage {args}", done.returncode == 2, done.returncode)

# The divider switches exactly at a threshold, and within the 0.01 margin
# where the rules before it are off.
table, _ = rows("--fsb", "133.32:133.34:0.005", "--multi", "10")
check("switch at T1", [row[3] for row in table] == ["1/3", "1/3", "1/4", "1/4", "1/4"], [row[:4] for row in table])
table, _ = rows("--fsb", "166.655:166.665:0.005", "--multi", "10", "--pci-on", "0/1/1")
# 166.66 lies above 166.67 - 0.01 formed in extended precision.
check("switch within the margin", [row[3] for row in table] == ["1/3", "1/5", "1/5"], [row[:4] for row in table])

# A threshold with two marks warns once for the whole sweep and reads as 0.
table, warnings = rows("--fsb", "100:110:1", "--multi", "10", "--pci", "1.3.3/166.67/200.00")
check("warned once", warnings.splitlines() == ["    Zuviele Trennzeichen!"], warnings)
check("two marks read as 0", all(row[3] == "1/4" for row in table), [row[3] for row in table])

# A bad threshold stops the sweep at the row that reads it; what was written stays whole.
done = run("--format", "json", "sweep", "--fsb", "130:140:5", "--multi", "10", "--pci", "133.33/x/200")
check("bad threshold status", done.returncode == 1, done.returncode)
written = json.loads(done.stdout)
check("bad threshold rows before", [row["fsb_mhz"] for row in written] == ["130"], written)
check("bad threshold message", done.stderr.strip() == "row 2 (135): 'x' ist kein gültiger Gleitkommawert.", done.stderr)
done = run("--format", "csv", "sweep", "--fsb", "130:140:5", "--multi", "10", "--pci", "133.33/x/200")
check("bad threshold csv", list(csv.reader(io.StringIO(done.stdout, newline="")))[-1][0] == "130", done.stdout)

# Shown clocks above nominal are marked.
table, _ = rows("--fsb", "100:101:1", "--multi", "10")
check("nominal", table[0][8] == "" and table[1][8] == "PCI AGP", table)

# Plots: an SVG that parses as XML and names its series, a PNG that decodes.

with tempfile.TemporaryDirectory() as folder:
    svg = os.path.join(folder, "sweep.SVG")
    quiet = {k: v for k, v in os.environ.items() if k != "XDG_RUNTIME_DIR"}
    done = subprocess.run([*RUNNER, CLI, "sweep", "--fsb", "100:220:1", "--multi", "10", "--plot", svg], capture_output=True,
                          text=True, env=quiet)
    check("svg plot, and nothing of Qt's", done.returncode == 0 and done.stderr == "", done.stderr)
    root = ET.parse(svg).getroot()
    texts = [t.strip() for t in root.itertext() if t.strip()]
    for series in ("CPU", "PCI", "AGP", "nominal AGP", "above nominal PCI", "divider switch", "FSB (MHz)",
                   "FSB sweep at multiplier 10"):
        check(f"svg names {series}", series in texts, texts)
    check("svg title", root.find("{http://www.w3.org/2000/svg}title").text == "FSB sweep at multiplier 10", texts)
    # Ticks at round numbers, written as such, with the plot's mark.
    check("round ticks", all(t in texts for t in ("100", "120", "200", "220", "1000", "2000")) and
          not any(re.fullmatch(r"\d+\.0", t) for t in texts), texts)
    comma = os.path.join(folder, "comma.svg")
    run("--decimal-mark", ",", "sweep", "--fsb", "133", "--multi", "8:9:0,05", "--plot", comma)
    texts = [t.strip() for t in ET.parse(comma).getroot().itertext() if t.strip()]
    check("ticks with the comma", all(t in texts for t in ("8,2", "8,4", "8,6")), texts)
    check("German title", "Multiplikator-Verlauf bei einem FSB von 133 MHz" in texts, texts)
    # However many rows, a plot of the same size.
    big = os.path.join(folder, "big.svg")
    done = run("sweep", "--fsb", "100:200:0.0001", "--multi", "10", "--plot", big)
    check("1,000,001 rows drawn", done.returncode == 0 and len(done.stdout.splitlines()) == 1000002, done.stderr)
    check("a plot under 1 MB", 10000 < os.path.getsize(big) < 1000000, os.path.getsize(big))
    # A plot that cannot be written is found before the first row, and said once.
    missing = os.path.join(folder, "none", "x.svg")
    done = run("sweep", "--fsb", "100:200:1", "--multi", "10", "--plot", missing)
    check("unwritable", (done.returncode, done.stdout, done.stderr) ==
          (1, "", f"cannot write {missing}: {os.path.dirname(missing)}: No such file or directory\n"), done)
    os.mkdir(os.path.join(folder, "folder.svg"))
    done = run("sweep", "--fsb", "100:200:1", "--multi", "10", "--plot", os.path.join(folder, "folder.svg"))
    check("a folder is no plot", (done.returncode, done.stdout, done.stderr.strip().endswith("it is a folder"))
          == (1, "", True), done.stderr)
    png = os.path.join(folder, "sweep.PNG")
    done = run("--decimal-mark", ",", "sweep", "--fsb", "100", "--multi", "8:12:0,5", "--plot", png)
    check("png plot", done.returncode == 0, done.stderr)
    data = open(png, "rb").read()
    check("png signature", data[:8] == b"\x89PNG\r\n\x1a\n", data[:8])
    at, idat, width, height = 8, b"", 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
        if kind == b"IDAT":
            idat += body
        at += 12 + length
    pixels = zlib.decompress(idat)
    check("png decodes", width > 500 and height > 300 and len(pixels) >= height * width, (width, height, len(pixels)))
    done = run("sweep", "--fsb", "100:101:1", "--multi", "10", "--plot", os.path.join(folder, "sweep.pdf"))
    check("plot kind", done.returncode == 2, done.returncode)
    # Without its helper the sweep still writes every row, then fails to draw.
    lone = os.path.join(folder, "quirvantor-cli")
    shutil.copy(CLI, lone)
    done = subprocess.run([*RUNNER, lone, "--format", "csv", "sweep", "--fsb", "100:200:0.01", "--multi", "10", "--plot", svg],
                          capture_output=True, text=True)
    check("no helper: status", done.returncode == 1, (done.returncode, done.stderr))
    check("no helper: every row", len(done.stdout.splitlines()) == 10002, len(done.stdout.splitlines()))
    check("no helper: told", "cannot draw" in done.stderr, done.stderr)
    # What the helper is given: of each column of the plot (2048 across the range) at most four points a
    # curve, among them the highest and the lowest of the column's rows; the switches on the curve whose
    # divider switched.
    record = os.path.join(folder, "points")
    with open(os.path.join(folder, "quirvantor-plot"), "w") as helper:
        helper.write(f"#!/bin/sh\nprintf '%s\\n' \"$@\" > {record}.args\ncat > {record}\n")
    os.chmod(os.path.join(folder, "quirvantor-plot"), 0o755)
    done = subprocess.run([*RUNNER, lone, "--format", "csv", "sweep", "--fsb", "90:210:0.001", "--multi", "10", "--separate-agp",
                           "--agp-on", "1/1/1", "--pci-on", "0/0/0", "--plot", svg], capture_output=True, text=True)
    check("recorded", done.returncode == 0, done.stderr)
    sent = {}
    for line in open(record):
        kind, x, y = line.split()
        sent.setdefault(kind, []).append((float(x), float(y)))
    rows = list(csv.reader(io.StringIO(done.stdout, newline="")))[1:]
    for kind, column in (("c", 2), ("p", 4), ("a", 6)):
        points = sent.get(kind, [])
        check(f"helper's {kind}: few points", 0 < len(points) <= 4 * 2048, len(points))
        check(f"helper's {kind}: in order", points == sorted(points), points[:4])
        kept = {}
        for x, y in points:
            kept.setdefault(int((x - 90) / 120 * 2048), []).append(y)
        missed = [row for row in rows
                  if not min(kept.get(min(int((float(row[0]) - 90) / 120 * 2048), 2047), [1e300])) <= float(row[column])
                  <= max(kept.get(min(int((float(row[0]) - 90) / 120 * 2048), 2047), [-1e300]))]
        check(f"helper's {kind}: every row within its column", not missed, missed[:3])
    check("switches on the AGP curve", "P" not in sent and [x for x, _ in sent.get("A", [])] == [133.33, 166.67, 200.0],
          sent.get("A"))
    check("switch marks on the curve", all(y in [p[1] for p in sent["a"]] for _, y in sent.get("A", [])), sent.get("A"))
    check("helper's title", open(record + ".args").read().splitlines()[1] == "FSB sweep at multiplier 10",
          open(record + ".args").read())

# A long sweep shows its bar on a terminal, after a second, and on nothing
# else. The sweep would take days; it is ended once the bar is there, or
# after a few seconds without a terminal.
endless = [*RUNNER, CLI, "--format", "csv", "sweep", "--fsb", "0:1000000000:0.00001", "--multi", "10"]
controller, terminal = pty.openpty()
sweep = subprocess.Popen(endless, stdout=subprocess.DEVNULL, stderr=terminal)
os.close(terminal)
shown, deadline = b"", time.monotonic() + 60
while b"%" not in shown and time.monotonic() < deadline:
    if select.select([controller], [], [], 1)[0]:
        shown += os.read(controller, 4096)
sweep.kill()
sweep.wait()
os.close(controller)
check("progress bar on a terminal", re.fullmatch(rb"\r\[ {40}\]   0%", shown), shown)
sweep = subprocess.Popen(endless, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
time.sleep(3)
sweep.kill()
check("no progress bar on a pipe", sweep.communicate()[1] == b"")

# Rows and the bar on the same terminal: what the screen holds, by a terminal
# of 130 columns that wraps as a real one does, is the header, whole rows and
# at most the bar on the last line; once the sweep is interrupted, not even that.
class Screen:
    def __init__(self, columns):
        self.columns, self.lines, self.row, self.column, self.wrap = columns, [[]], 0, 0, False
        self.unknown = []

    def feed(self, data):
        for part in re.findall(r"[^\r\n\x00-\x1f]+|[\x00-\x1f]", data):
            if part == "\r":
                self.column, self.wrap = 0, False
            elif part == "\n":
                self.down()
            elif part < " ":
                self.unknown.append(part)
            else:
                for char in part:
                    if self.wrap:
                        self.down()
                        self.column, self.wrap = 0, False
                    line = self.lines[self.row]
                    line.extend(" " * (self.column + 1 - len(line)))
                    line[self.column] = char
                    if self.column + 1 < self.columns:
                        self.column += 1
                    else:
                        self.wrap = True

    def down(self):
        self.row += 1
        if self.row == len(self.lines):
            self.lines.append([])

    def text(self):
        return ["".join(line).rstrip() for line in self.lines]


controller, terminal = pty.openpty()
fcntl.ioctl(terminal, termios.TIOCSWINSZ, struct.pack("HHHH", 40, 130, 0, 0))
sweep = subprocess.Popen([*RUNNER, CLI, "sweep", "--fsb", "100:200:0.0001", "--multi", "13.5"], stdout=terminal,
                         stderr=terminal)
os.close(terminal)


def shown():
    try:
        return os.read(controller, 65536).decode()
    except OSError:  # the terminal's last writer has gone
        return ""


screen, bars, deadline = Screen(130), 0, time.monotonic() + 60
while bars < 200 and time.monotonic() < deadline and (data := shown()):
    bars += data.count("%")
    screen.feed(data)
sweep.send_signal(signal.SIGINT)
while data := shown():
    screen.feed(data)
os.close(controller)
sweep.wait()
lines = screen.text()
check("shared terminal: the bar was drawn", bars >= 200, bars)
check("shared terminal: nothing but text", not screen.unknown, screen.unknown[:5])
check("shared terminal: header", lines[0].split()[:3] == ["FSB", "(MHz)", "multiplier"], lines[0])
number = r"\d+(\.\d+)?"
whole = re.compile(rf"(1\d\d(\.\d{{1,4}})?|200) +13\.5 +{number} +1/[3-6] +{number} +[12]/[2-5] +{number}( +PCI( AGP)?| +AGP)?")
broken = [line for line in lines[1:-1] if not whole.fullmatch(line)]
check("shared terminal: whole rows", not broken and len(lines) > 100, (len(lines), broken[:3]))
fsb = [Decimal(line.split()[0]) for line in lines[1:-1]] if not broken else []
check("shared terminal: every row", fsb and fsb == [Decimal(100) + Decimal("0.0001") * i for i in range(len(fsb))], fsb[-3:])
check("shared terminal: bar cleared", lines[-1] == "", lines[-1])

# Interrupted at random moments, a sweep ends the row it writes, closes its
# output and ends by the signal; what it wrote parses, every row whole and in
# order, and a plot is whole or absent. Seeded: QUIRVANTOR_SEED=N repeats a run.
seed = int(os.environ.get("QUIRVANTOR_SEED", random.randrange(1 << 32)))
rng = random.Random(seed)


def plot_whole(path):
    if not os.path.exists(path):
        return True
    if path.endswith(".svg"):
        ET.parse(path)
        return True
    return open(path, "rb").read()[-12:] == b"\0\0\0\0IEND\xaeB`\x82"


with tempfile.TemporaryDirectory() as folder:
    for trial in range(8):
        kind = rng.choice(["csv", "json"])
        sent = rng.choice([signal.SIGINT, signal.SIGTERM])
        delay = rng.uniform(0, 0.3)
        plot = os.path.join(folder, f"cut{trial}.{'svg' if trial % 2 else 'png'}") if trial % 4 == 3 else None
        name = f"interrupted {kind} by {sent.name} {delay:.3f} s after its first byte, plot {plot} (seed {seed})"
        sweep = subprocess.Popen([*RUNNER, CLI, "--format", kind, "sweep", "--fsb", "0:1000000000:0.00001", "--multi", "10"]
                                 + (["--plot", plot] if plot else []), stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        out = [sweep.stdout.read(1)]
        reader = threading.Thread(target=lambda: out.append(sweep.stdout.read()))
        reader.start()
        time.sleep(delay)
        sweep.send_signal(sent)
        reader.join(120)
        try:
            status = sweep.wait(120)
        except subprocess.TimeoutExpired:
            sweep.kill()
            status = sweep.wait()
        errors = sweep.stderr.read().decode()
        text = b"".join(out).decode()
        check(name + ": status", status == -sent, (status, errors))
        try:
            if kind == "csv":
                check(name + ": whole last line", text.endswith("\n"), text[-40:])
                table = list(csv.reader(io.StringIO(text, newline="")))
                check(name + ": header", table[0][0] == "fsb_mhz", table[0])
                written = [row[0] for row in table[1:] if len(row) == 9]
                check(name + ": whole rows", len(written) == len(table) - 1, table[-1])
            else:
                written = [row["fsb_mhz"] for row in json.loads(text)]
            last = f"{(Decimal(len(written) - 1) * Decimal('0.00001')).normalize():f}"
            check(name + ": rows in order", not written or written[-1] == last, (len(written), written[-1:]))
            check(name + ": plot", plot is None or plot_whole(plot), plot)
        except (ValueError, ET.ParseError, IndexError) as error:
            check(name + ": parses", False, f"{error}: {text[-80:]!r}")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("sweeps: counts, edges, warnings and errors as expected")
