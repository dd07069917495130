#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# quirvantor-cli as a script sees it: what it links, its exit statuses, CSV
# and JSON that real parsers read back, and a man page that names every
# subcommand and option the help texts name:
# checks.sh PROGRAM MAN_PAGE VERSION [RUNNER...]
# where a runner (an emulator and its options) starts the program of a cross
# build.
set -eu
cli=$1
page=$2
version=$3
shift 3

fail() { echo "$*"; exit 1; }

# Values come from the core alone: no widgets, no charts. The libraries as
# its own dynamic loader finds them (what ldd asks it), also under a runner.
loader=$(readelf -l "$cli" | sed -n 's/.*Requesting program interpreter: \(.*\)]$/\1/p')
[ -n "$loader" ] || fail "no program interpreter in $cli"
libraries=$("$@" "$loader" --list "$cli") || fail "its loader cannot list its libraries: $libraries"
echo "$libraries" | grep -q 'libQt6Core' || fail "the libraries listed lack Qt Core: $libraries"
if echo "$libraries" | grep -Eq 'libQt6(Widgets|Gui|Charts)'; then fail "links the windows' libraries"; fi

status() { set +e; "$@" >/dev/null 2>&1; s=$?; set -e; echo $s; }
[ "$(status "$@" "$cli" --help)" = 0 ] || fail "--help"
[ "$("$@" "$cli" --version)" = "quirvantor-cli $version" ] || fail "--version"
for usage in "bogus" "ram" "ram 6 --type ecc" "cpu --fsb 100" "cpu --multi 10 --fsb 100 --pci 1/2" \
    "cpu --multi 10 --fsb 100 --agp-on 1/2/0" "cpu --multi 10 --fsb 100 --type Pentium" "--format xml ram 6"; do
  # shellcheck disable=SC2086
  [ "$(status "$@" "$cli" $usage)" = 2 ] || fail "not a usage error: $usage"
done
[ "$(status "$@" "$cli" ram x)" = 1 ] || fail "a bad number is no calculation error"
[ -z "$("$@" "$cli" ram x 2>/dev/null)" ] || fail "a failed calculation printed values"
[ "$("$@" "$cli" ram x 2>&1)" = "'x' ist kein gültiger Gleitkommawert." ] || fail "message of a bad number"

python3 - "$cli" "$@" <<'PY'
import csv, io, json, os, subprocess, sys
cli = sys.argv[1]
runner = sys.argv[2:]
def run(*args, env=None):
    return subprocess.run([*runner, cli, *args], check=True, capture_output=True,
                          env={**os.environ, **(env or {})}).stdout.decode()
# The keys of CSV and JSON are the same in every language and with either mark.
cpu = ["cpu", "--multi", "10", "--fsb", "133.33", "--type", "Athlon XP"]
keys = {
    ("ram", "6"): ["clock_mhz", "effective_mhz"],
    ("rating", "1533"): ["rating"],
    ("clock", "1800"): ["clock_mhz"],
    ("cfm", "35.5"): ["m3h"],
    ("m3h", "60"): ["cfm"],
    ("types",): ["type", "core_voltage_v", "heat_factor"],
    tuple(cpu): ["multiplier", "cpu_mhz", "agp_mhz", "agp_rule", "agp_divider", "pci_mhz", "pci_rule",
                 "pci_divider", "dissipation_w"],
    ("sweep", "--fsb", "100:101:1", "--multi", "10"): ["fsb_mhz", "multiplier", "cpu_mhz", "pci_divider", "pci_mhz",
                                                       "agp_divider", "agp_mhz", "dissipation_w", "above_nominal"],
}
settings = [([], {"LC_ALL": "C"}), ([], {"LC_ALL": "fr_FR.UTF-8"}), ([], {"LANG": "de_DE.UTF-8", "LC_ALL": ""}),
            (["--decimal-mark", ","], {"LC_ALL": "C"})]
for args, expected in keys.items():
    for mark, env in settings:
        where = f"{' '.join(args)} {mark} {env}"
        table = list(csv.reader(io.StringIO(run("--format", "csv", *mark, *args, env=env), newline=""),
                                delimiter=";" if mark or "fr" in str(env) or "de" in str(env) else ","))
        assert table[0] == expected, (where, table[0])
        objects = json.loads(run("--format", "json", *mark, *args, env=env))
        assert all(list(o) == expected for o in objects), (where, objects)
# The values stay the shown texts with the system's mark, the watts without their "W" outside the table.
out = run("--format", "csv", "--decimal-mark", ",", "--crlf", *cpu[:4], "133,33", *cpu[5:])
rows = list(csv.reader(io.StringIO(out, newline=""), delimiter=";"))
assert rows[1][:3] == ["10", "1333,3", "66,67"] and rows[1][-1] == "51,6", rows
assert out.endswith("\r\n") and out.count("\r\n") == 2, repr(out)
out = run("--format", "csv", *cpu)
assert out.count("\n") == 2 and "\r" not in out and out.endswith(",51.6\n"), repr(out)
assert run("rating", "1533").splitlines(keepends=True)[-1] == "1800\n"
assert run("--format", "table", *cpu).split("\n")[1].split()[-1] == "51.6W"
assert run("--format", "table", "--decimal-mark", ",", "ram", "6").split("\n")[0].split("  ")[0] == "Takt (MHz)"
sweep = json.loads(run("--format", "json", "sweep", "--fsb", "99:101:1", "--multi", "10", "--separate-agp",
                       "--agp-on", "0/0/0"))
assert [r["above_nominal"] for r in sweep] == [[], [], ["PCI", "AGP"]], sweep
types = json.loads(run("--format", "json", "types"))
assert [t["type"] for t in types][:2] == ["Athlon XP", "Athlon Thunderbird"], types
assert types[0]["core_voltage_v"] == "1.75", types
assert json.loads(run("--format", "json", "ram", "6")) == [{"clock_mhz": "166.67", "effective_mhz": "333.34"}]

# "--name=" is the empty text, as "--name ''" is, and never takes the next argument: each option that takes
# a value, followed by one that changes the output (status None: as "--name ''" gives, whatever that is).
def outcome(*args):
    done = subprocess.run([*runner, cli, *args], capture_output=True, text=True)
    return done.returncode, done.stdout, done.stderr
cpu = ["cpu", "--fsb", "100", "--multi", "10"]
sweep = ["sweep", "--fsb", "100:101:1", "--multi", "10"]
empties = [(["ram", "6"], "--type", 2), (cpu, "--clock", 0), (["cpu", "--fsb", "100", "--clock", "1000"], "--multi", 0),
           (["cpu", "--multi", "10"], "--fsb", 1), (cpu, "--type", 0), (cpu, "--vcore", None), (cpu, "--pci", 0),
           (cpu, "--pci-on", 2), (cpu + ["--separate-agp"], "--agp", 0), (cpu + ["--separate-agp"], "--agp-on", 2),
           (sweep, "--plot", 2), (["sweep", "--multi", "10"], "--fsb", 2), (["sweep", "--fsb", "100:101:1"], "--multi", 2),
           (sweep, "--type", 0), (sweep, "--pci", 0), (["ram", "6"], "--format", 2), (["ram", "6"], "--decimal-mark", 2)]
for args, option, expected in empties:
    after = ["--decimal-mark", ","] if option == "--format" else ["--format", "json"]
    empty = outcome(*args, option + "=", *after)
    assert empty == outcome(*args, option, "", *after), (args, option, empty)
    assert expected is None or empty[0] == expected, (args, option, empty)
    assert after[0] not in empty[2] and "not expected" not in empty[2], (args, option, empty)
    if empty[0] == 0 and option != "--format":
        json.loads(empty[1])

# Help: every value named, every positional described, the common options and the defaults shown.
for command in ["ram", "rating", "clock", "cfm", "m3h", "types", "cpu", "sweep"]:
    text = run(command, "--help")
    assert "TEXT" not in text and "{" not in text, (command, text)
    assert "--format FORMAT" in text and "--decimal-mark MARK" in text, (command, text)
    assert run("help", command) == text, command
    positionals = text.split("Positionals:\n")[1].split("\n\n")[0].splitlines() if "Positionals" in text else []
    assert all(len(line.split()) > 2 for line in positionals), (command, positionals)
assert "--pci T1/T2/T3" in run("cpu", "--help") and "default 133.33/166.67/200.00" in run("cpu", "--help")
assert "--fsb MHZ|FROM:TO:STEP" in run("sweep", "--help")
assert run("help") == run("--help") and "sweep" in run("help")
assert run("-V") == run("-v") == run("--version")
# Usage errors say what is wrong, with the words in the order they were typed.
usage = [(["foo"], "unknown subcommand 'foo'; the subcommands are: ram rating clock cfm m3h types cpu sweep help"),
         (["help", "foo"], "unknown subcommand 'foo'; the subcommands are: ram rating clock cfm m3h types cpu sweep help"),
         (["cpu", "--plot", "x", "--fsb", "1", "--multi", "2"], "quirvantor-cli cpu does not take: --plot x"),
         (["cpu", "--fsb", "1", "a", "b"], "quirvantor-cli cpu does not take: a b"),
         (["sweep", "--multi", "1", "--fsb", "100:200"], "--fsb: '100:200' lacks its STEP: FROM:TO:STEP"),
         (["sweep", "--multi", "1", "--fsb", "1:2:3:4"], "--fsb: '1:2:3:4' has 4 parts, not FROM:TO:STEP"),
         (["sweep", "--fsb", "1", "--multi", "1:2:0"], "--multi: STEP 0 is not above 0"),
         (["sweep", "--multi", "1", "--fsb", "2:1:1"], "--fsb: FROM 2 lies above TO 1"),
         (["sweep", "--multi", "1", "--fsb", "1:2e1:1"], "--fsb: TO '2e1' is no plain decimal of at most 30 digits")]
for args, message in usage:
    status, out, err = outcome(*args)
    assert status == 2 and out == "" and err.splitlines()[0] == message, (args, status, err)
# Options that change nothing are named once on stderr; the values come all the same.
ineffective = [(["--agp", "1/2/3"], ["--agp has no effect without --separate-agp"]),
               (["--agp-on", "1/1/1", "--agp", "1/2/3"], ["--agp has no effect without --separate-agp",
                                                         "--agp-on has no effect without --separate-agp"]),
               (["--separate-agp", "--agp-on", "1/1/1"], []),
               (["--clock", "2000"], ["--clock has no effect with --multi: the multiplier is given"]),
               (["--vcore", "1.5"],
                ["--vcore has no effect without --type: the heat factor is then 0, and so the dissipation"]),
               (["--vcore", "1.5", "--type", "Athlon XP"], [])]
for extra, warnings in ineffective:
    for command in (["cpu", "--fsb", "100"], ["sweep", "--fsb", "100:102:1"]):
        status, out, err = outcome(*command, "--multi", "10", *extra)
        assert status == 0 and err.splitlines() == warnings and len(out.splitlines()) > 1, (command, extra, err)
PY
for command in "" ram rating clock cfm m3h types cpu sweep help; do
  [ -z "$command" ] || grep -Eq "^\.B[IR]? (.*[ \"])?$command([ \"]|\$)" "$page" || fail "the man page lacks $command"
  # shellcheck disable=SC2086
  for option in $("$@" "$cli" $command --help | grep -o -- '--[a-z-]*' | sort -u); do
    grep -q -- "$(echo "$option" | sed 's/-/\\\\-/g')" "$page" || fail "the man page lacks $command $option"
  done
done
echo "quirvantor-cli: links, statuses, CSV, JSON and the man page as expected"
