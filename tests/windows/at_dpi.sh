#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program under Wine as on a system set to another DPI: in a prefix of
# its own (the DPI is the user's setting, and the shared prefix stays at 96),
# with QUIRVANTOR_DPI telling the tests which DPI to expect:
#   at_dpi.sh DPI PREFIX SCRIPTS_DIR PROGRAM [ARG...]
set -eu
dpi=$1
prefix=$2
scripts=$3
shift 3
"$scripts/wine-setup" "$prefix"
. "$scripts/wine-env"
WINEPREFIX=$prefix "$scripts/quietly" "$WINE64" reg add 'HKCU\Control Panel\Desktop' /v LogPixels \
  /t REG_DWORD /d "$dpi" /f
WINEPREFIX=$prefix wineserver -w
WINEPREFIX=$prefix QUIRVANTOR_DPI=$dpi exec "$scripts/wine-run" "$@"
