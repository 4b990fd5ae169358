#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs what is missing of what the game and its tests need, builds
# everything and runs every test: the suite in a normal build, the suite again
# under AddressSanitizer and UndefinedBehaviorSanitizer, the version-block
# fuzzers for a bounded time, and two builds of the Debian package, the second
# varied, that must come out the same (tools/reproducible.sh).
# Tests that need a display start their own X server.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$here/scripts/deps.sh" test

echo "== Build and test"
# Tests on explicitly: play.sh turns them off in the same build folder.
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPASYANS_TESTS=ON \
  -DPASYANS_BENCHMARKS=ON
cmake --build "$here/build" -j"$jobs"
ctest --test-dir "$here/build" --output-on-failure -j"$jobs"

echo "== Build and test under the sanitizers"
cmake -S "$here" -B "$here/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DPASYANS_SANITIZE=ON
cmake --build "$here/build-sanitize" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions="$here/tests/lsan.supp":print_suppressions=0 \
  ctest --test-dir "$here/build-sanitize" --output-on-failure -j"$jobs"

echo "== Fuzz the version-block reader"
"$here/fuzz/run-fuzz.sh" "$here/build-fuzz" 60

echo "== The package builds the same, bit for bit"
"$here/tools/reproducible.sh" "$here/build-reproducible"
echo "All tests passed."
