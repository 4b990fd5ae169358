#!/bin/sh
# SPDX-License-Identifier: MIT
# bench/startup.sh <build-dir> [runs]
# Time from process start to the mapped window, and peak memory, of the game
# and of a minimal Qt window of the same shape, on a private Xvfb. The build
# directory must be configured with -DPASYANS_BENCHMARKS=ON.
set -eu
build=$(cd "$1" && pwd)
runs=${2:-10}
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${PASYANS_STARTUP_ON_XVFB:-}" ]; then
    cmake --build "$build" --target pasyans mapwait minimal_window -j2 >/dev/null
    PASYANS_STARTUP_ON_XVFB=1 exec "$here/../tests/run-under-xvfb.sh" "$0" "$build" "$runs"
fi

run() {
    title=$1
    shift
    i=0
    while [ "$i" -lt "$runs" ]; do
        "$build/bench/startup/mapwait" "$title" "$@"
        i=$((i + 1))
    done | sort -n | awk -v name="$title" '
        { t[NR] = $1; m[NR] = $2 }
        END { printf "%-34s median %6.1f ms (min %.1f, max %.1f), peak RSS %d KiB\n",
              name, t[int((NR + 1) / 2)], t[1], t[NR], m[int((NR + 1) / 2)] }'
}
run "Minimal window" "$build/bench/startup/minimal_window"
run "Пасьянс \"Брезальный торвиль\"" "$build/app/pasyans"
