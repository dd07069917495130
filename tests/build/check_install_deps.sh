#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# What the set-up asks apt for on a machine with nothing installed: for
# scripts/run the program's build and run alone, no window manager,
# compositor, linter, test framework or screen reader; with --tests those
# too; for the page the same split between building and testing it. apt-get, dpkg and dpkg-query are stand-ins that write down what they
# are asked, and cmake one that stops scripts/run after its set-up:
#   check_install_deps.sh SCRIPTS_DIR
set -eu
scripts=$1
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
stub() {  # name, body
  printf '#!/bin/sh\n%s\n' "$2" >"$fake/$1"
  chmod +x "$fake/$1"
}
stub dpkg-query 'exit 1'
stub dpkg "echo \"dpkg \$*\" >>'$fake/asked'"
stub apt-get "echo \"\$*\" >>'$fake/asked'"
stub sudo 'exec "$@"'
stub cmake 'exit 1'
fail() { echo "$*"; exit 1; }
# The packages apt was asked to install.
asked() { sed -n 's/^install .*--no-install-recommends //p' "$fake/asked" | tr ' ' '\n'; }
has() { asked | grep -qx "$1"; }
testing="xvfb openbox xcompmgr icewm kwin-x11 weston lintian libgtest-dev dbus-daemon at-spi2-core python3-pyatspi"

DISPLAY=:0 PATH="$fake:$PATH" "$scripts/run" >/dev/null 2>&1 && fail "scripts/run went on without cmake"
has qt6-base-dev || fail "scripts/run did not ask for Qt: $(asked | tr '\n' ' ')"
for p in $testing; do
  if has "$p"; then fail "scripts/run asked for $p, which only the tests need"; fi
done

rm -f "$fake/asked"
PATH="$fake:$PATH" "$scripts/install-deps" --tests >/dev/null 2>&1
for p in qt6-base-dev $testing; do has "$p" || fail "install-deps --tests did not ask for $p"; done

# The page: building it needs emscripten, testing it the browser, serving it neither.
browser="chromium chromium-driver python3-selenium firefox-esr python3-websocket webkit2gtk-driver xvfb locales"
rm -f "$fake/asked"
PATH="$fake:$PATH" "$scripts/run" --web >/dev/null 2>&1 && fail "scripts/run --web went on without cmake"
has emscripten || fail "scripts/run --web did not ask for emscripten: $(asked | tr '\n' ' ')"
for p in $browser $testing; do
  if has "$p"; then fail "scripts/run --web asked for $p, which only the tests need"; fi
done
rm -f "$fake/asked"
PATH="$fake:$PATH" "$scripts/install-deps" --tests --web >/dev/null 2>&1
for p in emscripten $browser; do has "$p" || fail "install-deps --tests --web did not ask for $p"; done

# The arm64 build's packages, with the architecture they need registered.
rm -f "$fake/asked"
PATH="$fake:$PATH" "$scripts/install-deps" --tests --arm64 >/dev/null 2>&1
for p in g++-aarch64-linux-gnu qemu-user qt6-base-dev:arm64 libgtest-dev:arm64 lintian; do
  has "$p" || fail "install-deps --tests --arm64 did not ask for $p"
done
grep -qx 'dpkg --add-architecture arm64' "$fake/asked" || fail "install-deps --arm64 did not add the arm64 architecture"
if has qemu-user-binfmt; then fail "install-deps --arm64 asked for qemu-user-binfmt"; fi
