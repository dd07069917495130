#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# No mutable program-wide data of our own in the given libraries: no object
# of our namespaces (nor a function's static one) in a writable section.
# Constants sit in read-only sections; Qt's own templates and what moc
# generates are not ours.
#   check_static_data.sh LIBRARY...
# OBJDUMP names another objdump (a cross build's binutils).
set -eu
found=$("${OBJDUMP:-objdump}" -t -C "$@" |
  awk '$0 ~ / O / {
         # address, flags, section, size, then the name
         section = ""
         for (i = 1; i <= NF; i++) if ($i ~ /^\./) { section = $i; break }
         if (section !~ /^\.(data|bss|tdata|tbss)/ || section ~ /^\.data\.rel\.ro/) next
         name = ""
         for (j = i + 2; j <= NF; j++) name = name (name == "" ? "" : " ") $j
         sub(/^\.hidden /, "", name)
         sub(/^guard variable for /, "", name)
         if (name ~ /^(ui|groups|forms|locale|numtext|calc)::/ && name !~ /::staticMetaObject$/) print section, name
       }')
if [ -n "$found" ]; then
  echo "writable program-wide data:"
  echo "$found"
  exit 1
fi
echo "no writable program-wide data in: $*"
