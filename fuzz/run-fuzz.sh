#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the fuzz target with clang in <build-dir> and runs it for <seconds>.
# Exits nonzero if it finds a crash.
set -eu

if [ $# -lt 1 ]; then
    echo "usage: $0 <build-dir> [seconds]" >&2
    exit 2
fi
build=$1
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)

cxx=${FUZZ_CXX:-}
if [ -z "$cxx" ]; then
    cxx=$(command -v clang++ || command -v clang++-14 || true)
fi
if [ -z "$cxx" ]; then
    echo "run-fuzz.sh: no clang++ found" >&2
    exit 2
fi

cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2

corpus=$build/corpus/fuzz_versionblock
mkdir -p "$corpus"
echo "== fuzz_versionblock for ${seconds}s"
"$build/fuzz_versionblock" "$corpus" "$build/seeds" \
    -dict="$here/versionblock.dict" \
    -max_total_time="$seconds" -max_len=32768 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/crash-" -print_final_stats=1 || {
    echo "run-fuzz.sh: the fuzzer failed; artifacts in $build" >&2
    exit 1
}
