#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs what building and playing needs (the test tools are left to
# test.sh), builds the game and starts it.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/deps.sh" play
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPASYANS_TESTS=OFF
cmake --build "$here/build" --target pasyans -j"$(nproc)"
exec "$here/build/app/pasyans"
