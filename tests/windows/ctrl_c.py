# SPDX-License-Identifier: GPL-3.0-or-later
"""quirvantor-cli.exe ended by Ctrl-C under Wine, as a terminal's Ctrl-C ends
it: the terminal sends SIGINT to the Wine process, and Wine calls the
program's console handlers with CTRL_C_EVENT. A long sweep, interrupted once
its first byte is out, must end the row it writes, close its JSON and end
with STATUS_CONTROL_C_EXIT, of which a Unix parent sees the low byte:
ctrl_c.py RUNNER PROGRAM"""
import csv
import io
import json
import signal
import subprocess
import sys
from decimal import Decimal

RUNNER, CLI = sys.argv[1:3]
STATUS = 0xC000013A & 0xFF
failures = []


def check(name, condition, detail=""):
    if not condition:
        failures.append(f"{name}: {detail}")


def fsb(i):
    return f"{(Decimal(i) * Decimal('0.00001')).normalize():f}"


for kind in ["csv", "json"]:
    sweep = subprocess.Popen([RUNNER, CLI, "--format", kind, "--decimal-mark", ".", "sweep",
                              "--fsb", "0:1000000000:0.00001", "--multi", "10"],
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, bufsize=0)
    # The handler is in place before the first byte; unbuffered, so that
    # communicate() reads all after it.
    out = sweep.stdout.read(1)
    sweep.send_signal(signal.SIGINT)
    try:
        rest, errors = sweep.communicate(timeout=60)
    except subprocess.TimeoutExpired:
        sweep.kill()
        rest, errors = sweep.communicate()
    text = (out + rest).decode()
    check(f"{kind}: status", sweep.returncode == STATUS, (sweep.returncode, errors[-200:]))
    try:
        if kind == "csv":
            check("csv: whole last line", text.endswith("\n"), text[-80:])
            table = list(csv.reader(io.StringIO(text, newline="")))
            check("csv: header", table[0][0] == "fsb_mhz", table[0])
            written = [row[0] for row in table[1:] if len(row) == 9]
            check("csv: whole rows", len(written) == len(table) - 1, table[-1])
        else:
            written = [row["fsb_mhz"] for row in json.loads(text)]
        check(f"{kind}: every row in order", written == [fsb(i) for i in range(len(written))],
              (len(written), written[-3:]))
    except (ValueError, IndexError) as error:
        check(f"{kind}: parses", False, f"{error}: {text[-80:]!r}")

if failures:
    print("\n".join(failures))
    sys.exit(1)
