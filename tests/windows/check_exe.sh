#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A Windows program as it ships, read with the target's objdump: only
# Windows' own DLLs beside it, stripped, under its size limit, with its
# resources; for the XP build also every imported function on the list of
# what XP SP3's DLLs export, and no SSE2 instruction in its code, which ends
# where the linker's map of the program puts the list of constructors:
#   check_exe.sh OBJDUMP PROGRAM MAX_BYTES [XP_IMPORTS LINK_MAP]
set -eu
objdump=$1
exe=$2
max=$3
xp=${4:-}
map=${5:-}
fail() { echo "$exe: $*"; exit 1; }

dlls=$("$objdump" -p "$exe" | awk '/DLL Name:/ {print toupper($3)}' | sort -u)
for dll in $dlls; do
  case "$dll" in
    KERNEL32.DLL | USER32.DLL | GDI32.DLL | MSVCRT.DLL | COMCTL32.DLL | ADVAPI32.DLL | OLE32.DLL | SHELL32.DLL) ;;
    *) fail "imports $dll, which is not Windows' own" ;;
  esac
done
size=$(wc -c <"$exe")
[ "$size" -le "$max" ] || fail "$size bytes, more than $max"
"$objdump" -h "$exe" | grep -q ' \.rsrc ' || fail "no resources"
if "$objdump" -h "$exe" | grep -q ' \.debug'; then fail "not stripped"; fi

[ -n "$xp" ] || exit 0
# "DLL function" per import, as the import tables list them.
imports=$("$objdump" -p "$exe" | awk '/DLL Name:/ {dll = toupper($3)} /^\t[0-9a-f]+\t +[0-9]+ +[A-Za-z_]/ {print dll, $3}' | sort -u)
[ -n "$imports" ] || fail "no imports read"
missing=$(echo "$imports" | grep -vxF -f "$xp" || true)
[ -z "$missing" ] || fail "imports what Windows XP SP3 lacks (or is not yet on $xp):
$missing"
# After the code, the linker puts the constructor and destructor lists and
# the exception tables into .text as well: data, which would read as any
# instruction at all.
code_end=$(awk '$2 == "___CTOR_LIST__" && $3 == "=" {print $1; exit}' "$map")
[ -n "$code_end" ] || fail "no end of the code in $map"
# SSE2: double-precision and 128-bit integer SIMD, the fences, the
# non-temporal integer stores; SSE and MMX are allowed.
sse2=$("$objdump" -d --no-show-raw-insn --stop-address="$code_end" "$exe" |
  grep -E '	(([a-z]+(pd|sd))|(p[a-z0-9]+ .*%xmm)|(movq .*%xmm)|(movd .*%xmm)|(cvt[a-z0-9]*(dq|pd|sd)[a-z0-9]*)|(movdq[au])|([lm]fence)|clflush|movnti|maskmovdqu)( |$)' |
  grep -vE '	(cmpsd|movsd|insd|outsd|scasd|lodsd|stosd)( |$)' | head -5 || true)
[ -z "$sse2" ] || fail "SSE2 instructions, which the Athlon XP lacks:
$sse2"
