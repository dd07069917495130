#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# quirvantor-cli.exe under Wine as a script sees it: its statuses, the bytes
# of its output redirected as the Linux program writes them (UTF-8, CSV's LF
# or with --crlf CR LF, no "\r" added), and --plot refused:
#   cli.sh RUNNER PROGRAM
set -eu
run() { "$runner" "$cli" "$@"; }
runner=$1
cli=$2
fail() { echo "$*"; exit 1; }
status() { set +e; run "$@" >/dev/null 2>&1; s=$?; set -e; echo $s; }
# The bytes that printf makes of the first argument, from the rest.
bytes() {
  expected=$1
  shift
  [ "$(run "$@" | od -An -c)" = "$(printf "$expected" | od -An -c)" ] || fail "$*: $(run "$@" | od -c)"
}

bytes 'clock_mhz,effective_mhz\n166.67,333.34\n' --decimal-mark . ram 6
bytes 'clock_mhz,effective_mhz\r\n166.67,333.34\r\n' --decimal-mark . --crlf ram 6
bytes 'rating\r\n1800\r\n' --decimal-mark , --crlf rating 1533
bytes '[\n {"clock_mhz": "166,67", "effective_mhz": "333,34"}\n]\n' --decimal-mark , --format json ram 6
bytes 'm\302\263/h\n60,35\n' --decimal-mark , --format table cfm 35.5
[ "$(run --decimal-mark , --format table types | head -n 1)" = \
  "Typ                      Corespannung (V)  Wärmefaktor" ] || fail "umlauts in UTF-8: $(run --decimal-mark , --format table types | od -c | head -n 5)"
[ "$(run help cfm | head -n 1)" = "airflow in cubic feet per minute to m³/h" ] || fail "help in UTF-8: $(run help cfm | head -n 1 | od -c)"
[ "$(run sweep --fsb 100:200:0.5 --multi 10 | wc -l)" = 202 ] || fail "a sweep of 201 rows"
[ "$(status ram x)" = 1 ] || fail "a bad number is no calculation error"
[ -z "$(run ram x 2>/dev/null)" ] || fail "a failed calculation printed values"
[ "$(run ram x 2>&1)" = "'x' ist kein gültiger Gleitkommawert." ] || fail "message of a bad number: $(run ram x 2>&1 | od -c)"
for usage in "bogus" "ram" "ram 6 --type ecc" "--format xml ram 6"; do
  # shellcheck disable=SC2086
  [ "$(status $usage)" = 2 ] || fail "not a usage error: $usage"
done
[ "$(status sweep --fsb 100:101:1 --multi 10 --plot sweep.svg)" = 2 ] || fail "--plot is no usage error"
[ -z "$(run sweep --fsb 100:101:1 --multi 10 --plot sweep.svg 2>/dev/null)" ] || fail "--plot refused after rows"
run sweep --fsb 100:101:1 --multi 10 --plot sweep.svg 2>&1 | grep -q "Linux only" || fail "--plot does not say why"
