#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs one test program on a private X server of its own, so that tests which
# need a real display never depend on one being there already.
set -eu
fifo_dir=$(mktemp -d)
trap 'kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; rm -rf "$fifo_dir"' EXIT INT TERM
mkfifo "$fifo_dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo_dir/display" 2>"$fifo_dir/xvfb.log" &
xvfb_pid=$!
read -r display_number <"$fifo_dir/display"
export DISPLAY=":$display_number"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$fifo_dir"
"$@"
