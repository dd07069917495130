#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, checks that it depends on the Qt 6 runtime and
# holds the programs, the man page and Debian's documentation files, that the
# programs carry no library search path, and that lintian finds neither an
# error nor a warning in it:
# check_deb.sh BUILD_DIR
set -eu
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cd "$1"
cpack -G DEB -B "$out" >/dev/null
deb=$(ls "$out"/*.deb)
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
  if readelf -d "$out/root/$program" | grep -E -q "RPATH|RUNPATH"; then
    echo "$program has a library search path:"; readelf -d "$out/root/$program" | grep -E "RPATH|RUNPATH"; exit 1
  fi
done
# Its temporary files in the package's folder, which goes at the end: lintian
# leaves some behind in the system's.
TMPDIR=$out lintian --tag-display-limit 0 --fail-on error,warning "$deb" || { echo "lintian: errors or warnings"; exit 1; }
