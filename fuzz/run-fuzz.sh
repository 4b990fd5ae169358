#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the fuzz targets with clang in <build-dir> and runs each for its
# share of <seconds>. Exits nonzero if any of them finds a crash.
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

targets="fuzz_versioninfo_elf fuzz_versioninfo_block"
share=$((seconds / 2))
[ "$share" -ge 1 ] || share=1

status=0
for target in $targets; do
    case $target in
        *_elf) seeds=$build/seeds/elf max_len=32768 ;;
        *) seeds=$build/seeds/block max_len=4096 ;;
    esac
    corpus=$build/corpus/$target
    mkdir -p "$corpus"
    echo "== $target for ${share}s"
    if ! "$build/$target" "$corpus" "$seeds" \
            -dict="$here/versioninfo.dict" \
            -max_total_time="$share" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
            -artifact_prefix="$build/crash-$target-" -print_final_stats=1; then
        echo "run-fuzz.sh: $target failed; artifacts in $build" >&2
        status=1
    fi
done
exit $status
