#!/bin/sh
# SPDX-License-Identifier: MIT
# Makes the Debian package of a built tree, installs it on this machine with
# apt-get as a user would, checks the installed desktop entry and metainfo
# with their validators, then runs the check program on a private X server:
# it starts the installed game and looks at its window.
# Usage: test-deb-install.sh <build dir> <check program>
# Installing needs root; otherwise this exits 77, which the test reports as
# skipped.
set -eu
build=$(cd "$1" && pwd)
check=$2
here=$(cd "$(dirname "$0")/.." && pwd)

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: installing the package needs root; run the tests as root to check it"
  exit 77
fi

out="$build/package"
rm -rf "$out"
echo "== cpack"
cpack --config "$build/CPackConfig.cmake" -B "$out"
deb=$(ls "$out"/pasyans_*.deb)
dpkg-deb --field "$deb" Package Version Section Maintainer Depends Recommends
dpkg-deb --field "$deb" Recommends | grep -qw qt6-wayland

echo "== apt-get install $deb"
# --reinstall: a rebuilt package of the same version still replaces the
# installed one. The lock wait covers another apt-get running on the machine.
DEBIAN_FRONTEND=noninteractive apt-get install -y -q --reinstall --no-install-recommends \
  -o DPkg::Lock::Timeout=300 "$deb"
# The files the package placed must be the ones it lists.
dpkg -L pasyans | grep -qx /usr/bin/pasyans

echo "== validators"
desktop-file-validate /usr/share/applications/org.example.Pasyans.desktop
appstreamcli validate --no-net /usr/share/metainfo/org.example.Pasyans.metainfo.xml

echo "== the installed game"
exec "$here/tests/run-under-xvfb.sh" "$check"
