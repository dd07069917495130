#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# quirvantor-cli as a script sees it: what it links, its exit statuses, CSV
# and JSON that real parsers read back, and a man page that names every
# subcommand and option the help texts name:
# checks.sh PROGRAM MAN_PAGE VERSION
set -eu
cli=$1
page=$2
version=$3
fail() { echo "$*"; exit 1; }

# Values come from the core alone: no widgets, no charts.
if ldd "$cli" | grep -Eq 'libQt6(Widgets|Gui|Charts)'; then fail "links the windows' libraries"; fi

status() { set +e; "$@" >/dev/null 2>&1; s=$?; set -e; echo $s; }
[ "$(status "$cli" --help)" = 0 ] || fail "--help"
[ "$("$cli" --version)" = "quirvantor-cli $version" ] || fail "--version"
for usage in "bogus" "ram" "ram 6 --type ecc" "cpu --fsb 100" "cpu --multi 10 --fsb 100 --pci 1/2" \
    "cpu --multi 10 --fsb 100 --agp-on 1/2/0" "cpu --multi 10 --fsb 100 --type Pentium" "--format xml ram 6"; do
  # shellcheck disable=SC2086
  [ "$(status "$cli" $usage)" = 2 ] || fail "not a usage error: $usage"
done
[ "$(status "$cli" ram x)" = 1 ] || fail "a bad number is no calculation error"
[ -z "$("$cli" ram x 2>/dev/null)" ] || fail "a failed calculation printed values"
[ "$("$cli" ram x 2>&1)" = "'x' ist kein gültiger Gleitkommawert." ] || fail "message of a bad number"

python3 - "$cli" <<'PY'
import csv, io, json, subprocess, sys
cli = sys.argv[1]
def run(*args):
    return subprocess.run([cli, *args], check=True, capture_output=True, text=True).stdout
rows = list(csv.reader(io.StringIO(run("--format", "csv", "--decimal-mark", ",", "cpu", "--multi", "10",
                                        "--fsb", "133,33", "--type", "Athlon XP"), newline=""), delimiter=";"))
assert rows[0][0] == "Multiplikator" and rows[1][:3] == ["10", "1333,3", "66,67"], rows
assert rows[1][-1] == "51,6W", rows
types = json.loads(run("--format", "json", "types"))
assert [t["type"] for t in types][:2] == ["Athlon XP", "Athlon Thunderbird"], types
assert types[0]["core voltage (V)"] == "1.75", types
ram = json.loads(run("--format", "json", "ram", "6"))
assert ram == [{"clock (MHz)": "166.67", "effective (MHz)": "333.34"}], ram
PY
for command in "" ram rating clock cfm m3h types cpu sweep; do
  [ -z "$command" ] || grep -Eq "^\.B[IR]? (.*[ \"])?$command([ \"]|\$)" "$page" || fail "the man page lacks $command"
  # shellcheck disable=SC2086
  for option in $("$cli" $command --help | grep -o -- '--[a-z-]*' | sort -u); do
    grep -q -- "$(echo "$option" | sed 's/-/\\\\-/g')" "$page" || fail "the man page lacks $command $option"
  done
done
echo "quirvantor-cli: links, statuses, CSV, JSON and the man page as expected"
