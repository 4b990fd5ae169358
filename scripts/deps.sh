#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs the Debian packages the game needs to build, run and be tested.
# Only what is missing is installed; apt-get runs through sudo when not root.
set -eu
packages="build-essential cmake pkg-config qt6-base-dev libgl-dev libx11-dev libxtst-dev
  fonts-liberation2 fonts-dejavu-core xvfb x11-utils binutils clang libclang-rt-14-dev
  libbenchmark-dev appstream desktop-file-utils dpkg-dev file
  at-spi2-core python3-pyatspi dbus
  weston qt6-wayland openbox"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
as_root=""
[ "$(id -u)" -eq 0 ] || as_root="sudo"
echo "Installing:$missing"
$as_root apt-get update -q
DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y -q --no-install-recommends $missing
