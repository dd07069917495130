#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, checks that it is for the build's architecture,
# depends on the Qt 6 runtime and holds the programs, the man page and
# Debian's documentation files, that the programs are for the build's machine
# and carry no library search path, and that lintian finds neither an error
# nor a warning in it:
# check_deb.sh BUILD_DIR ARCHITECTURE MACHINE
# ARCHITECTURE is Debian's name (amd64, arm64), MACHINE what file(1) calls it
# (x86-64, ARM aarch64).
set -eu
architecture=$2
machine=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cd "$1"
cpack -G DEB -B "$out" >/dev/null
deb=$(ls "$out"/*.deb)
[ "$(basename "$deb")" = "quirvantor_$(dpkg-deb --field "$deb" Version)_$architecture.deb" ] ||
  { echo "named for another architecture: $(basename "$deb")"; exit 1; }
[ "$(dpkg-deb --field "$deb" Architecture)" = "$architecture" ] ||
  { echo "Architecture: $(dpkg-deb --field "$deb" Architecture), not $architecture"; exit 1; }
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation2 libqt6svg6; do
  echo "$depends" | grep -q "$package" || { echo "missing dependency: $package"; exit 1; }
done
contents=$(dpkg-deb --contents "$deb")
for file in ./usr/bin/quirvantor ./usr/bin/quirvantor-cli ./usr/share/man/man1/quirvantor.1.gz \
    ./usr/share/man/man1/quirvantor-cli.1.gz \
    ./usr/share/doc/quirvantor/copyright ./usr/share/doc/quirvantor/changelog.gz; do
  echo "$contents" | grep -q " $file\$" || { echo "not in the package: $file"; exit 1; }
done
# The programs find Qt where the system keeps it, never beside themselves.
dpkg-deb -x "$deb" "$out/root"
for program in usr/bin/quirvantor usr/bin/quirvantor-cli usr/libexec/quirvantor/quirvantor-plot; do
  kind=$(file -b "$out/root/$program")
  case "$kind" in
    "ELF 64-bit LSB pie executable, $machine,"*) ;;
    *) echo "$program is not a $machine program: $kind"; exit 1 ;;
  esac
  if readelf -d "$out/root/$program" | grep -E -q "RPATH|RUNPATH"; then
    echo "$program has a library search path:"; readelf -d "$out/root/$program" | grep -E "RPATH|RUNPATH"; exit 1
  fi
done
# Its temporary files in the package's folder, which goes at the end: lintian
# leaves some behind in the system's.
TMPDIR=$out lintian --tag-display-limit 0 --fail-on error,warning "$deb" || { echo "lintian: errors or warnings"; exit 1; }
