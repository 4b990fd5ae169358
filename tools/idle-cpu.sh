#!/bin/sh
# SPDX-License-Identifier: MIT
# tools/idle-cpu.sh <build-dir> [seconds]
# CPU time the game takes while it waits for the player (the dealt board, no
# banner, fireworks or About dialog), and for comparison while its fireworks
# run, each on an X server of its own. Figures are user plus system time from
# /proc/<pid>/stat over the window, for the game and for the X server drawing
# for it, and how often the game's threads woke (context switches): a timer or
# a repaint loop left running shows there even when its ticks cost little.
# The build directory needs the tests (the default); the helpers are built
# here. QT_SCALE_FACTOR=2 in the environment measures at twice the density.
set -eu
[ $# -ge 1 ] || { echo "usage: $0 <build-dir> [seconds]" >&2; exit 2; }
build=$(cd "$1" && pwd)
seconds=${2:-10}
here=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$here" -B "$build" -DPASYANS_TOOLS=ON >/dev/null
cmake --build "$build" --target pasyans pasyans-shot pasyans-fireworks -j2 >/dev/null

# measure <label> <settle-seconds> <program>: starts the program on a private
# X server, lets it settle, then reports the CPU it and the server use.
measure() {
    PASYANS_CPU_LABEL=$1 PASYANS_CPU_SETTLE=$2 PASYANS_CPU_SECONDS=$seconds \
    "$here/tests/run-under-xvfb.sh" sh -c '
        set -eu
        ticks() { sed "s/.*) //" "/proc/$1/stat" | awk "{ print \$12 + \$13 }"; }
        wakeups() { cat /proc/$1/task/*/status | awk "/ctxt_switches/ { n += \$2 } END { print n }"; }
        "$0" & game=$!
        server=$(pgrep -P "$PPID" -x Xvfb)
        "$1" wait "$game"
        sleep "$PASYANS_CPU_SETTLE"
        g0=$(ticks "$game"); s0=$(ticks "$server"); w0=$(wakeups "$game")
        sleep "$PASYANS_CPU_SECONDS"
        g1=$(ticks "$game"); s1=$(ticks "$server"); w1=$(wakeups "$game")
        kill "$game"
        wait "$game" 2>/dev/null || true
        awk -v label="$PASYANS_CPU_LABEL" -v s="$PASYANS_CPU_SECONDS" -v hz="$(getconf CLK_TCK)" \
            -v g="$((g1 - g0))" -v x="$((s1 - s0))" -v w="$((w1 - w0))" "BEGIN {
                printf \"%-10s game %6.2f s CPU in %d s (%5.1f%%), %d wakeups; X server %6.2f s (%5.1f%%)\n\",
                       label, g / hz, s, 100 * g / hz / s, w, x / hz, 100 * x / hz / s }"
        ' "$3" "$build/tools/screenshots/pasyans-shot"
}

# The dealt board has nothing to animate; two seconds cover the first paint.
measure idle 2 "$build/app/pasyans"
# The banner takes its nine frames first; the fireworks follow.
measure fireworks 4 "$build/tools/screenshots/pasyans-fireworks"
