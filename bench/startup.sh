#!/bin/sh
# SPDX-License-Identifier: MIT
# bench/startup.sh <build-dir> [runs] [baseline-build-dir]
# Start-up cost of the game next to a minimal Qt window of the same shape (the
# floor), on a private Xvfb: time from process start to the mapped window and
# peak memory (medians of interleaved runs), and the instructions of a whole
# life, started, shown and closed by its window's close request, counted by
# callgrind. Every figure is also given as a ratio to the floor's. With a
# baseline build directory (another checkout, say) its game is measured in
# the same runs, for a before and after. Build directories must be
# configured with -DPASYANS_BENCHMARKS=ON; set PASYANS_STARTUP_NO_CALLGRIND=1
# to skip the count.
set -eu
build=$(cd "$1" && pwd)
runs=${2:-10}
baseline=${3:+$(cd "$3" && pwd)}
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${PASYANS_STARTUP_ON_XVFB:-}" ]; then
    cmake --build "$build" --target pasyans mapwait minimal_window -j2 >/dev/null
    [ -z "$baseline" ] || cmake --build "$baseline" --target pasyans -j2 >/dev/null
    PASYANS_STARTUP_ON_XVFB=1 exec "$here/../tests/run-under-xvfb.sh" "$0" "$build" "$runs" \
        ${baseline:+"$baseline"}
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mapwait=$build/bench/startup/mapwait
game="Пасьянс \"Брезальный торвиль\""

# Each line: key, window title, program.
{
    printf 'floor\tMinimal window\t%s\n' "$build/bench/startup/minimal_window"
    printf 'game\t%s\t%s\n' "$game" "$build/app/pasyans"
    [ -z "$baseline" ] || printf 'baseline\t%s\t%s\n' "$game" "$baseline/app/pasyans"
} >"$work/programs"

# Interleaved, so that a busy machine weighs on every program alike.
i=0
while [ "$i" -lt "$runs" ]; do
    while IFS='	' read -r key title program; do
        "$mapwait" "$title" "$program" >>"$work/$key.runs" </dev/null
    done <"$work/programs"
    i=$((i + 1))
done

# Instructions from start to exit; the window is asked to close as soon as
# it is mapped, its first exposure being queued ahead of that request.
while IFS='	' read -r key title program; do
    if [ -n "${PASYANS_STARTUP_NO_CALLGRIND:-}" ]; then
        echo 0 >"$work/$key.ir"
        continue
    fi
    "$mapwait" --close "$title" valgrind --tool=callgrind --callgrind-out-file="$work/$key.cg" \
        "$program" >/dev/null 2>"$work/$key.valgrind" </dev/null
    awk '/^(summary|totals):/ { print $2; exit }' "$work/$key.cg" >"$work/$key.ir"
done <"$work/programs"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
while IFS='	' read -r key title program; do
    cut -d' ' -f1 "$work/$key.runs" | median >"$work/$key.ms"
    cut -d' ' -f2 "$work/$key.runs" | median >"$work/$key.rss"
done <"$work/programs"

printf '%-10s %12s %8s %12s %8s %14s %8s\n' "" "mapped ms" "ratio" "peak KiB" "ratio" \
    "instructions" "ratio"
while IFS='	' read -r key title program; do
    awk -v key="$key" -v ms="$(cat "$work/$key.ms")" -v f_ms="$(cat "$work/floor.ms")" \
        -v rss="$(cat "$work/$key.rss")" -v f_rss="$(cat "$work/floor.rss")" \
        -v ir="$(cat "$work/$key.ir")" -v f_ir="$(cat "$work/floor.ir")" 'BEGIN {
            printf "%-10s %12.1f %7.2fx %12d %7.2fx %14d %7.3fx\n", key, ms, ms / f_ms,
                   rss, rss / f_rss, ir, (f_ir > 0 ? ir / f_ir : 0) }'
done <"$work/programs"
echo "medians of $runs interleaved runs; instructions of one run each under callgrind"
