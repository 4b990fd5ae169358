#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs the Debian packages the game needs: `deps.sh play` what building
# and playing it takes, `deps.sh test` that and the tools the tests, the
# sanitizer and fuzzing builds and the package check use. Only what is missing
# is installed; apt-get runs through sudo when not root.
set -eu

# The game's build: the compiler, CMake, Qt 6 Widgets (its CMake package also
# wants the OpenGL headers) and Xlib with XCB, which the window-system layer
# calls directly; the fonts the game draws its labels and cards with; and
# file, which cpack's library scan runs when it makes the Debian package of
# this build (dpkg-shlibdeps comes with build-essential).
play="build-essential cmake qt6-base-dev libgl-dev libx11-dev libxcb1-dev
  fonts-liberation2 fonts-dejavu-core file"

# The tests: XTest input on a private Xvfb server and the X tools the helpers
# use; clang and its runtime for the fuzzers; Google Benchmark; the Wayland
# compositors with Qt's Wayland plugin and the input and screenshot tools; a
# window manager; the accessibility bus with its Python bindings, a screen
# reader and a key sender to drive it; and what
# builds, checks and reads the Debian package and its manual page; Debian's
# reproducible-builds tools, which build the package twice with the clock
# (faketime), the file order (disorderfs), the locale and more varied and
# compare the two (diffoscope); the formatter whose layout the sources are
# checked against.
test="libxtst-dev xvfb x11-utils x11-xserver-utils binutils
  clang libclang-rt-14-dev libbenchmark-dev
  weston qt6-wayland sway wtype grim openbox
  at-spi2-core python3-pyatspi dbus orca xdotool
  dpkg-dev lintian appstream desktop-file-utils man-db
  reprotest disorderfs faketime diffoscope-minimal locales-all clang-format"

case "${1:-}" in
play) packages=$play ;;
test) packages="$play $test" ;;
*)
  echo "usage: $0 play|test" >&2
  exit 2
  ;;
esac

missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
as_root=""
[ "$(id -u)" -eq 0 ] || as_root="sudo"
echo "Installing:$missing"
$as_root apt-get update -q
# env: sudo does not pass the variable through, so it is set on apt-get's side.
# $missing is split into one argument per package on purpose.
# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
