#!/bin/sh
# SPDX-License-Identifier: MIT
# tools/screenshots.sh <build-dir> [<before-build-dir>]
# Makes the pictures in docs/ from the built game, each on an X server of its
# own: docs/board.png, the dealt board at the ordinary density, and
# docs/board-1x-2x.png, that board doubled pixel for pixel beside the same
# board on a screen of twice the density (QT_SCALE_FACTOR=2). Given the
# build of an earlier version, also docs/card-scales.png: one card of the
# dealt hand at 1.25, 1.5 and 3, each enlarged, that version's beside this
# one's.
# The build directory needs the tests (the default); the helpers are built here.
set -eu
[ $# -eq 1 ] || [ $# -eq 2 ] || { echo "usage: $0 <build-dir> [<before-build-dir>]" >&2; exit 2; }
build=$(cd "$1" && pwd)
before=${2:+$(cd "$2" && pwd)}
here=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$here" -B "$build" -DPASYANS_TOOLS=ON >/dev/null
cmake --build "$build" --target pasyans pasyans-shot -j2 >/dev/null
shot="$build/tools/screenshots/pasyans-shot"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The same fonts and settings whoever runs it.
export LC_ALL=C.UTF-8
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_FONT_DPI QT_STYLE_OVERRIDE

# grab <scale> <out.png> [<game>]: the game's window at that scale factor, on
# a screen large enough for it at 3.
grab() {
    PASYANS_SHOT_SCALE=$1 PASYANS_XVFB_SCREEN=2400x1800x24 "$here/tests/run-under-xvfb.sh" sh -c '
        QT_SCALE_FACTOR=$PASYANS_SHOT_SCALE "$0" & game=$!
        status=0
        "$1" grab "$game" "$2" || status=$?
        kill "$game"
        wait "$game" 2>/dev/null || true
        exit "$status"' "${3:-$build/app/pasyans}" "$shot" "$2"
}

grab 1 "$work/1x.png"
grab 2 "$work/2x.png"
mkdir -p "$here/docs"
cp "$work/1x.png" "$here/docs/board.png"
"$shot" pair "$work/1x.png" "$work/2x.png" "$here/docs/board-1x-2x.png"
echo "Wrote docs/board.png and docs/board-1x-2x.png"

[ -n "$before" ] || exit 0
# Each scale enlarged so that the cards come out about as large.
for scale_zoom in 1.25:4 1.5:3 3:2; do
    scale=${scale_zoom%:*}
    grab "$scale" "$work/before-$scale.png" "$before/app/pasyans"
    grab "$scale" "$work/after-$scale.png"
    "$shot" cards "$work/card-$scale.png" "${scale_zoom#*:}" "$work/before-$scale.png" "$scale" \
        "$work/after-$scale.png" "$scale"
done
# One row a scale: the earlier version's card on the left.
"$shot" stack "$here/docs/card-scales.png" "$work/card-1.25.png" "$work/card-1.5.png" \
    "$work/card-3.png"
echo "Wrote docs/card-scales.png"
