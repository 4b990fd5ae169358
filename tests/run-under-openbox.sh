#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs one test program on a private X server with a real window manager
# (openbox), which frames, places and stacks the windows as on a desktop.
set -eu
work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
cleanup() {
  for pid in $wm_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
read -r display_number <"$work/display"
export DISPLAY=":$display_number"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Its notes (a menu file Debian's package leaves to a helper) go to a log.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
# Ready once it names itself on the root window.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
  tries=$((tries + 1))
  if [ "$tries" -gt 300 ] || ! kill -0 "$wm_pid" 2>/dev/null; then
    echo "openbox did not start:" >&2
    cat "$work/openbox.log" >&2
    exit 1
  fi
  sleep 0.1
done
export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit "$status"
