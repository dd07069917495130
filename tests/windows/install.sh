#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer as an administrator runs it silently, in a Wine prefix of
# its own: the files, the Start-menu entry and the uninstall entry are
# there, the installed programs start (the window program shows its window),
# and the silent uninstaller leaves the prefix's files and registry keys as
# they were before, once Windows has removed what it was told to remove at
# the next start. Needs an X display:
#   install.sh RUNNER SETUP.exe PREFIX
set -eu
runner=$1
setup=$2
export WINEPREFIX=$3
fail() { echo "$*"; exit 1; }
run() { "$runner" "$@"; }
drive=$WINEPREFIX/drive_c
folder="$drive/Program Files/Quirvantor"
entry="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Quirvantor.lnk"
# The prefix's files and the names of its registry keys. The folders in the
# temporary folder are the system's to clean: Windows deletes the
# uninstaller's copy there at the next start, but not the empty folder it was
# in (its deletion is asked for first, while it still holds the copy).
state() {
  wineserver -w
  (cd "$drive" && find . ! -type d -o ! -path './users/*/Temp/*' | LC_ALL=C sort)
  sed -n 's/^\(\[.*\]\) [0-9]*$/\1/p' "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" | LC_ALL=C sort
}
# The value of the uninstall entry, as Wine stores it.
value() {
  KEY='[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quirvantor]' NAME="\"$1\"=" awk '
    index($0, ENVIRON["KEY"] " ") == 1 { inside = 1; next }
    $0 == "" { inside = 0 }
    inside && index($0, ENVIRON["NAME"]) == 1 { print substr($0, length(ENVIRON["NAME"]) + 1) }
  ' "$WINEPREFIX/system.reg"
}

rm -rf "$WINEPREFIX"
"$(dirname "$runner")/wine-setup" "$WINEPREFIX"
state >"$WINEPREFIX.before"

run "$setup" /S || fail "the installer failed: $?"
wineserver -w
for file in quirvantor.exe quirvantor-cli.exe LICENSE.txt README.txt uninstall.exe; do
  [ -f "$folder/$file" ] || fail "not installed: $file"
done
[ -f "$entry" ] || fail "no Start-menu entry"
[ "$(value DisplayName)" = '"Quirvantor"' ] || fail "uninstall entry: $(value DisplayName)"
[ "$(value QuietUninstallString)" = '"\"C:\\Program Files\\Quirvantor\\uninstall.exe\" /S"' ] ||
  fail "quiet uninstall: $(value QuietUninstallString)"

run "$folder/quirvantor-cli.exe" --version | grep -q "^quirvantor-cli " || fail "the installed command line"
run "$folder/quirvantor.exe" &
program=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Vorelix' >/dev/null || fail "no window of the installed program"
wineserver -k
wait "$program" || true

run "$folder/uninstall.exe" /S || fail "the uninstaller failed: $?"
wineserver -w
# The uninstaller runs from a copy in the temporary folder, which Windows
# deletes at the next start.
run "$drive/windows/system32/wineboot.exe" --restart
state >"$WINEPREFIX.after"
diff "$WINEPREFIX.before" "$WINEPREFIX.after" || fail "the uninstaller left these behind (>) or took these (<)"
