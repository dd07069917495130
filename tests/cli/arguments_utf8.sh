#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Arguments beyond ASCII come back in the messages as the UTF-8 they were
# typed in, stderr redirected to a file: the same bytes from the Linux
# program and from the Windows one, where the ANSI code page of a narrow
# argv would have turned them into other bytes or into "?":
#   arguments_utf8.sh [RUNNER] PROGRAM
set -eu
out=$(mktemp)
trap 'rm -f "$out"' EXIT
fail() { echo "$*"; exit 1; }
# Usage errors, their stderr as printf writes the first argument.
check() {
  expected=$1
  shift
  set +e
  "$@" 2>"$out" >/dev/null
  s=$?
  set -e
  [ "$s" = 2 ] || fail "$*: status $s"
  [ "$(od -An -c "$out")" = "$(printf -- "$expected" | od -An -c)" ] || fail "$*: $(od -c "$out")"
}
check 'quirvantor-cli ram does not take: --gr\303\266\303\237e\nRun with --help for more information.\n' "$@" ram 6 --größe
check '--type: d\303\266r not in {sdr,ddr,qdr}\nRun with --help for more information.\n' "$@" ram 6 --type dör
