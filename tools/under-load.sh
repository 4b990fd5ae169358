#!/bin/sh
# SPDX-License-Identifier: MIT
# tools/under-load.sh <build-dir> [runs]
# Runs the tests on real displays (ctest's "display" label: X, window
# manager, Wayland, accessibility bus, package) the given number of times in
# a row (10 by default) while one busy loop per core holds the processor, as
# on a loaded CI machine. Each run's log is kept beside the build; the tally
# is printed at the end, and the exit status is non-zero if any run failed.
set -eu
[ $# -ge 1 ] || { echo "usage: $0 <build-dir> [runs]" >&2; exit 2; }
build=$(cd "$1" && pwd)
runs=${2:-10}
logs="$build/under-load"
mkdir -p "$logs"

hogs=""
trap 'kill $hogs 2>/dev/null || true' EXIT INT TERM
for _ in $(seq "$(nproc)"); do
    sh -c 'while :; do :; done' &
    hogs="$hogs $!"
done

good=0
bad=0
for run in $(seq "$runs"); do
    if ctest --test-dir "$build" -L display --output-on-failure >"$logs/run-$run.log" 2>&1; then
        good=$((good + 1))
        echo "run $run: passed"
    else
        bad=$((bad + 1))
        echo "run $run: FAILED ($logs/run-$run.log)"
        grep -E "\*\*\*Failed|Failed  |FAIL!" "$logs/run-$run.log" || true
    fi
done
echo "under load: $good of $runs runs passed"
[ "$bad" -eq 0 ]
