#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs one test program on a private X server with a real window manager
# (openbox), which frames, places and stacks the windows as on a desktop.
set -eu
. "$(dirname "$0")/private-xvfb.sh"
# Its notes (a menu file Debian's package leaves to a helper) go to a log.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
also_kill=$wm_pid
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
