#!/bin/sh
# SPDX-License-Identifier: MIT
# Checks that the Debian package, and the tree that `cmake --install` writes,
# come out the same bytes however and whenever they are built. Debian's
# reprotest makes two Release builds of the sources from fresh copies, the
# second one varied as Debian's reproducible-builds tests vary theirs, and
# compares what they made with diffoscope, which prints every difference.
# Neither build has SOURCE_DATE_EPOCH: the date must come from
# packaging/changelog, as it does for a packager who sets none.
#
# The second build differs from the first in: the build folder's path, the
# clock (a year or more ahead, through faketime), the time zone (GMT+12
# against GMT-14), the locale (C.UTF-8 against et_EE.UTF-8, whose sort order
# is not C's), the umask (0022 against 0002), the number of CPUs and so of
# jobs (1 against all), the order in which the file system lists a folder
# (the sources are read through disorderfs, which shuffles it), the host and
# domain names, the kernel version reported, address-space randomisation,
# HOME, PATH and an added environment variable.
# Left out: the user. reprotest would need a second account that it can sudo
# to without a password, and this check does not add accounts to the
# machines it runs on. The package's files are root's whoever builds it
# (CPack writes them so, and the check below requires it).
#
# Each build makes the package twice, under the umask it was given and under
# umask 077, the strictest, and installs with `cmake --install` under umask
# 077; the tree is compared as a tar of names, contents and modes (its file
# times are those of the built files: only the package's are fixed).
# Last, the packages' entries are checked outright: folders 0755, files 0644,
# the program 0755, all root's, all stamped with the changelog's newest entry;
# so are the package's own members (debian-binary, control.tar.gz,
# data.tar.gz), 0644 and root's, and the installed tree's modes.
#
# Usage: tools/reproducible.sh [<work folder>]   (default: build-reproducible)
# The work folder is emptied first; it keeps both builds' artifacts under
# artifacts/ and, on a difference, diffoscope's report beside them.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-$here/build-reproducible}
mkdir -p "$work"
work=$(cd "$work" && pwd)
[ "$work" != "$here" ] && [ "$work" != / ] || { echo "not a work folder: $work" >&2; exit 2; }
rm -rf "$work"
mkdir -p "$work/source"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The sources as the work tree has them, tracked and new files alike, but
# none of the build folders that git ignores.
git -C "$here" rev-parse --git-dir >/dev/null || fail "$here is not a git work tree"
(cd "$here" && git ls-files --cached --others --exclude-standard |
  while IFS= read -r f; do [ ! -e "$f" ] || printf '%s\n' "$f"; done |
  tar --verbatim-files-from -T - -cf -) | tar -C "$work/source" -xf -

# What reprotest runs in each copy: a Release build of what the package
# needs, the package, and the installed tree as a tar.
cat >"$work/source/.reprotest-build.sh" <<'EOF'
set -eu
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DPASYANS_TESTS=OFF
cmake --build build -j"$(nproc)"
cpack --config build/CPackConfig.cmake -B out
(umask 077 && cpack --config build/CPackConfig.cmake -B out/umask077)
rm -rf out/_CPack_Packages out/umask077/_CPack_Packages
(umask 077 && DESTDIR="$PWD/out/tree" cmake --install build --prefix /usr)
tar --sort=name --mtime=@0 --owner=0 --group=0 --numeric-owner -C out/tree -cf out/install.tar .
rm -rf out/tree
EOF

echo "== reprotest: two builds, the second varied"
status=0
env -u SOURCE_DATE_EPOCH reprotest --verbosity 1 \
  --vary=-user_group \
  --store-dir "$work/artifacts" \
  -s "$work/source" 'sh .reprotest-build.sh' 'out/*.deb out/umask077/*.deb out/install.tar' ||
  status=$?
# reprotest has shown diffoscope's report of any difference above; it keeps
# it in artifacts/experiment-1.diffoscope.out.
[ "$status" -eq 0 ] || fail "the two builds differ, or one failed (reprotest exited $status)"

echo "== modes, owners and times"
epoch=$(dpkg-parsechangelog -l "$here/packaging/changelog" -S Timestamp)
# The second build's artifacts are the first's, or reprotest failed above.
build="$work/artifacts/control/"
for deb in "$build"source-root/out/*.deb "$build"source-root/out/umask077/*.deb; do
  # Type and mode, owner, time and name of every entry, but the tar's root.
  # Fields: type, mode, owner, day, time (UTC), name.
  listing() {
    TZ=UTC0 tar --list --verbose --numeric-owner --full-time --quoting-style=literal -f - |
      awk '$6 != "./" { print substr($1, 1, 1), $1, $2, $4, $5, $6 }'
  }
  dpkg-deb --fsys-tarfile "$deb" | listing >"$work/deb.list"
  listing <"$build"source-root/out/install.tar >"$work/tree.list"
  when=$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M:%S')
  modes='
    $1 == "d" && $2 != "drwxr-xr-x" { print "folder not 0755: " $0 }
    $1 == "-" && $6 == "./usr/games/pasyans" && $2 != "-rwxr-xr-x" { print "program not 0755: " $0 }
    $1 == "-" && $6 != "./usr/games/pasyans" && $2 != "-rw-r--r--" { print "file not 0644: " $0 }
    $1 != "d" && $1 != "-" { print "neither file nor folder: " $0 }'
  awk -v when="$when" "$modes"'
    $3 != "0/0" { print "not root'"'"'s: " $0 }
    $4 " " $5 != when { print "not dated " when ": " $0 }' "$work/deb.list" >"$work/deb.faults"
  awk "$modes" "$work/tree.list" >"$work/tree.faults"
  if [ -s "$work/deb.faults" ] || [ -s "$work/tree.faults" ]; then
    cat "$work/deb.faults" "$work/tree.faults" >&2
    fail "the package $deb or the installed tree has the faults above"
  fi
  grep -q '^- .* \./usr/games/pasyans$' "$work/deb.list" || fail "no ./usr/games/pasyans in $deb"
  # The package's own members, as dpkg-deb would write them.
  ar tv "$deb" >"$work/members.list"
  if grep -v '^rw-r--r-- 0/0 ' "$work/members.list" >&2; then
    fail "members of $deb not 0644 and root's"
  fi
  echo "${deb#"$build"source-root/}: $(wc -l <"$work/deb.list") entries, all right; so is the installed tree"
done
echo "The package builds the same, bit for bit: $(sha256sum "$deb" | cut -d" " -f1)"
