#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# quirvantor-cli.exe under Wine as a script sees it: its statuses, the bytes
# of its output redirected (UTF-8, CSV's CR LF), and --plot refused:
#   cli.sh RUNNER PROGRAM
set -eu
run() { "$runner" "$cli" "$@"; }
runner=$1
cli=$2
fail() { echo "$*"; exit 1; }
status() { set +e; run "$@" >/dev/null 2>&1; s=$?; set -e; echo $s; }

[ "$(run ram 6 | od -An -c | tr -s ' ')" = "$(printf 'clock (MHz),effective (MHz)\r\n166.67,333.34\r\n' | od -An -c | tr -s ' ')" ] ||
  fail "ram 6: $(run ram 6 | od -c)"
run --decimal-mark , cfm 35.5 | grep -q "^m³/h" || fail "m³/h in UTF-8: $(run --decimal-mark , cfm 35.5 | od -c)"
run --decimal-mark , --format json types | grep -q '"Wärmefaktor": "0,1264"' || fail "umlauts in UTF-8"
[ "$(run sweep --fsb 100:200:0.5 --multi 10 | wc -l)" = 202 ] || fail "a sweep of 201 rows"
[ "$(status ram x)" = 1 ] || fail "a bad number is no calculation error"
[ "$(run ram x 2>&1)" = "'x' ist kein gültiger Gleitkommawert." ] || fail "message of a bad number: $(run ram x 2>&1)"
for usage in "bogus" "ram" "ram 6 --type ecc" "--format xml ram 6"; do
  # shellcheck disable=SC2086
  [ "$(status $usage)" = 2 ] || fail "not a usage error: $usage"
done
[ "$(status sweep --fsb 100:101:1 --multi 10 --plot sweep.svg)" = 2 ] || fail "--plot is no usage error"
run sweep --fsb 100:101:1 --multi 10 --plot sweep.svg 2>&1 | grep -q "Linux only" || fail "--plot does not say why"
