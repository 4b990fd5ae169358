#!/bin/sh
# SPDX-License-Identifier: MIT
# bench/scales.sh <build-dir> [runs] [scale...]
# Time from process start to the game's mapped window and peak memory at
# each device pixel ratio given (QT_SCALE_FACTOR; 1.5 and 2 unless given), on
# a private Xvfb large enough for the window at 3: medians of interleaved
# runs, each also as a ratio to the last scale's. At 1 and 2 the game shows
# the pictures drawn at build time, at any other ratio it draws them before
# the window is shown. The build directory must be configured with
# -DPASYANS_BENCHMARKS=ON.
set -eu
build=$(cd "$1" && pwd)
runs=${2:-10}
shift $(($# < 2 ? $# : 2))
[ $# -gt 0 ] || set -- 1.5 2
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${PASYANS_SCALES_ON_XVFB:-}" ]; then
    cmake --build "$build" --target pasyans mapwait -j2 >/dev/null
    PASYANS_SCALES_ON_XVFB=1 PASYANS_XVFB_SCREEN=2400x1800x24 exec "$here/../tests/run-under-xvfb.sh" \
        "$0" "$build" "$runs" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mapwait=$build/bench/startup/mapwait
game="Пасьянс \"Брезальный торвиль\""

# Interleaved, so that a busy machine weighs on every scale alike.
i=0
while [ "$i" -lt "$runs" ]; do
    for scale in "$@"; do
        QT_SCALE_FACTOR=$scale "$mapwait" "$game" "$build/app/pasyans" >>"$work/$scale.runs" </dev/null
    done
    i=$((i + 1))
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
for scale in "$@"; do
    last=$scale
    cut -d' ' -f1 "$work/$scale.runs" | median >"$work/$scale.ms"
    cut -d' ' -f2 "$work/$scale.runs" | median >"$work/$scale.rss"
done
printf '%-8s %12s %8s %12s %8s\n' "scale" "mapped ms" "ratio" "peak KiB" "ratio"
for scale in "$@"; do
    awk -v s="$scale" -v ms="$(cat "$work/$scale.ms")" -v l_ms="$(cat "$work/$last.ms")" \
        -v rss="$(cat "$work/$scale.rss")" -v l_rss="$(cat "$work/$last.rss")" 'BEGIN {
            printf "%-8s %12.1f %7.2fx %12d %7.2fx\n", s, ms, ms / l_ms, rss, rss / l_rss }'
done
echo "medians of $runs interleaved runs"
