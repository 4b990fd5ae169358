#!/bin/sh
# SPDX-License-Identifier: MIT
# bench/newgame.sh <build-dir> [benchmark options...]
# The new-game benchmark on the real window, at the ordinary density and at
# twice it, each on an X server of its own. The build directory must be
# configured with -DPASYANS_BENCHMARKS=ON.
set -eu
[ $# -ge 1 ] || { echo "usage: $0 <build-dir> [benchmark options...]" >&2; exit 2; }
build=$(cd "$1" && pwd)
shift
here=$(cd "$(dirname "$0")/.." && pwd)
cmake --build "$build" --target bench_newgame -j2 >/dev/null
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
for scale in 1 2; do
    echo "QT_SCALE_FACTOR=$scale"
    QT_SCALE_FACTOR=$scale "$here/tests/run-under-xvfb.sh" "$build/bench/bench_newgame" "$@"
done
