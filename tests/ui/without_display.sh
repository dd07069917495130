#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program with displays that are missing or answer nobody; each
# start must end at once with status 1 and one line that names the display.
program=$1
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
failed=0

# A display number that no server holds: no lock file and no socket.
free=49
while [ -e /tmp/.X$free-lock ] || [ -e /tmp/.X11-unix/X$free ]; do free=$((free + 1)); done

expect() {  # DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM EXPECTED-LINE
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" \
        ${1:+DISPLAY=$1} ${2:+WAYLAND_DISPLAY=$2} ${3:+QT_QPA_PLATFORM=$3} "$program" 2>&1)
  status=$?
  if [ "$status" -ne 1 ] || [ "$out" != "$4" ]; then
    echo "DISPLAY='$1' WAYLAND_DISPLAY='$2' QT_QPA_PLATFORM='$3': status $status, said:"
    echo "$out"
    failed=1
  fi
}

expect "" "" "" "quirvantor: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)"
expect ":$free" "" "" "quirvantor: cannot reach the display named by DISPLAY (:$free)"
expect ":$free" "" "xcb" "quirvantor: cannot reach the display named by DISPLAY (:$free)"
expect "" nonexistent "" "quirvantor: cannot reach the display named by WAYLAND_DISPLAY (nonexistent)"
expect ":$free" nonexistent "" \
  "quirvantor: cannot reach the display named by DISPLAY (:$free) nor WAYLAND_DISPLAY (nonexistent)"
exit $failed
