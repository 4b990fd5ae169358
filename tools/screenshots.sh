#!/bin/sh
# SPDX-License-Identifier: MIT
# tools/screenshots.sh <build-dir>
# Makes the pictures in docs/ from the built game, each on an X server of its
# own: docs/board.png, the dealt board at the ordinary density, and
# docs/board-1x-2x.png, that board doubled pixel for pixel beside the same
# board on a screen of twice the density (QT_SCALE_FACTOR=2).
# The build directory needs the tests (the default); the helpers are built here.
set -eu
[ $# -eq 1 ] || { echo "usage: $0 <build-dir>" >&2; exit 2; }
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$here" -B "$build" -DPASYANS_TOOLS=ON >/dev/null
cmake --build "$build" --target pasyans pasyans-shot -j2 >/dev/null
shot="$build/tools/screenshots/pasyans-shot"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The same fonts and settings whoever runs it.
export LC_ALL=C.UTF-8
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_FONT_DPI QT_STYLE_OVERRIDE

# grab <scale> <out.png>: the game's window at that scale factor.
grab() {
    PASYANS_SHOT_SCALE=$1 "$here/tests/run-under-xvfb.sh" sh -c '
        QT_SCALE_FACTOR=$PASYANS_SHOT_SCALE "$0" & game=$!
        status=0
        "$1" grab "$game" "$2" || status=$?
        kill "$game"
        wait "$game" 2>/dev/null || true
        exit "$status"' "$build/app/pasyans" "$shot" "$2"
}

grab 1 "$work/1x.png"
grab 2 "$work/2x.png"
mkdir -p "$here/docs"
cp "$work/1x.png" "$here/docs/board.png"
"$shot" pair "$work/1x.png" "$work/2x.png" "$here/docs/board-1x-2x.png"
echo "Wrote docs/board.png and docs/board-1x-2x.png"
