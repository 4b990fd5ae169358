#!/bin/sh
# SPDX-License-Identifier: MIT
# tests/format/check-format.sh <source-dir>
# Fails, naming the places, when any C++ source differs from the layout
# .clang-format at the root gives it.
set -eu
cd "$1"
files=$(find . -path ./build\* -prune -o -path ./.git -prune -o \
    \( -name '*.cpp' -o -name '*.h' \) -type f -print | sort)
# shellcheck disable=SC2086 # one argument per file; no source path has spaces
clang-format --dry-run --Werror $files
