#!/bin/sh
# Builds the Debian package and checks that it depends on the Qt 6 runtime:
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
dpkg-deb --contents "$deb" | grep -q './usr/bin/quirvantor$'
