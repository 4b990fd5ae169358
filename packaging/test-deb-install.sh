#!/bin/sh
# SPDX-License-Identifier: MIT
# Makes the Debian package of a built tree and checks it as Debian would:
# lintian finds no error or warning in it. Then installs it on this machine
# with apt-get as a user would and checks what it placed: the program in
# /usr/games, the manual page (rendered without a warning), the changelog and
# the metainfo's release (both the project's version and the changelog's
# date), the desktop entry and metainfo (with their validators), and that no
# installed text names a web or mail address that does not exist. Last it runs
# the check program on a private X server: it starts the installed game and
# looks at its window.
# Usage: test-deb-install.sh <build dir> <project version> <check program>
# Installing needs root; otherwise this exits 77, which the test reports as
# skipped.
set -eu
build=$(cd "$1" && pwd)
version=$2
check=$3
here=$(cd "$(dirname "$0")/.." && pwd)

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: installing the package needs root; run the tests as root to check it"
  exit 77
fi

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

out="$build/package"
rm -rf "$out"
echo "== cpack"
cpack --config "$build/CPackConfig.cmake" -B "$out"
deb=$(ls "$out"/pasyans_*.deb)
dpkg-deb --field "$deb" Package Version Section Maintainer Depends Recommends
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
dpkg-deb --field "$deb" Recommends | grep -qw qt6-wayland || fail "qt6-wayland is not recommended"
# Computed from the binary by dpkg-shlibdeps, so it names Qt's libraries.
dpkg-deb --field "$deb" Depends | grep -qw 'libqt6widgets6' || fail "Depends lacks the Qt libraries"

echo "== lintian"
# Every tag is shown, info and pedantic ones too; errors and warnings fail.
lintian --fail-on error,warning --display-info --pedantic "$deb" || fail "lintian"

echo "== apt-get install $deb"
# --reinstall: a rebuilt package of the same version still replaces the
# installed one. The lock wait covers another apt-get running on the machine.
DEBIAN_FRONTEND=noninteractive apt-get install -y -q --reinstall --no-install-recommends \
  -o DPkg::Lock::Timeout=300 "$deb"
# The files the package placed must be the ones it lists.
placed=$(dpkg -L pasyans)
for f in /usr/games/pasyans /usr/share/man/man6/pasyans.6.gz \
         /usr/share/doc/pasyans/copyright /usr/share/doc/pasyans/changelog.gz; do
  printf '%s\n' "$placed" | grep -qx "$f" || fail "the package does not install $f"
  [ -f "$f" ] || fail "$f is listed but missing (a dpkg path-exclude?)"
done
printf '%s\n' "$placed" | grep -q '^/usr/bin/' && fail "the package installs into /usr/bin"

echo "== manual page"
[ "$(man -w 6 pasyans)" = /usr/share/man/man6/pasyans.6.gz ] || fail "man does not find pasyans(6)"
# As lintian renders it: any warning of man, groff or preconv is a fault.
page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 /usr/share/man/man6/pasyans.6.gz 2>"$out/man.err")
[ ! -s "$out/man.err" ] || { cat "$out/man.err" >&2; fail "the manual page renders with warnings"; }
printf '%s\n' "$page" | grep -q 'pasyans - patience game' || fail "the manual page has no NAME line"
printf '%s\n' "$page" | grep -q "pasyans $version" || fail "the manual page is not of version $version"

echo "== changelog and releases"
changelog="$here/packaging/changelog"
[ "$(dpkg-parsechangelog -l "$changelog" -S Version)" = "$version" ] ||
  fail "the changelog's newest entry is not $version"
date=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)
zcat /usr/share/doc/pasyans/changelog.gz | cmp -s - "$changelog" ||
  fail "the installed changelog is not packaging/changelog"
metainfo=/usr/share/metainfo/org.example.Pasyans.metainfo.xml
release=$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' "$metainfo" | head -n 1)
[ "$release" = "$version $date" ] ||
  fail "the metainfo's newest release is '$release', not '$version $date'"

echo "== validators"
desktop-file-validate /usr/share/applications/org.example.Pasyans.desktop
appstreamcli validate --no-net "$metainfo"

echo "== addresses"
# Nothing installed for people to read may send them to a site or mailbox that
# does not exist: the only address allowed is the copyright format's own.
known='https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/'
found=$(for f in /usr/share/applications/org.example.Pasyans.desktop "$metainfo" \
                 /usr/share/doc/pasyans/copyright; do cat "$f"; done
        zcat /usr/share/man/man6/pasyans.6.gz /usr/share/doc/pasyans/changelog.gz |
          sed '/^ -- /d') # a changelog sign-off names its maintainer, not a contact
addresses=$(printf '%s\n' "$found" |
  grep -Eo '[a-z]+://[^ <>"]+|[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]+' | sort -u || true)
for a in $addresses; do
  [ "$a" = "$known" ] || fail "an installed file names the address $a"
done

echo "== the installed game"
exec "$here/tests/run-under-xvfb.sh" "$check"
