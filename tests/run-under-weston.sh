#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs one test program as a client of a private Wayland compositor. Weston
# runs on a private X server of its own (its X11 back end, drawing with
# pixman), which gives the compositor a real pointer and keyboard: a test
# sends XTest events to that X server, and they reach Wayland clients only
# through weston, as a player's input does. The debug protocol lets
# weston-screenshooter take the compositor's own screenshots. The output's
# scale is PASYANS_WESTON_SCALE, 1 unless given; the X server's screen must
# then hold 1024 by 768 times the scale (PASYANS_XVFB_SCREEN).
set -eu
. "$(dirname "$0")/private-xvfb.sh"
socket=wayland-test
# No animations: a window that zooms in or fades out takes input and shows
# pixels that are neither its old place nor its new one.
cat >"$work/weston.ini" <<'INI'
[shell]
animation=none
close-animation=none
startup-animation=none
focus-animation=none
locking=false
INI
weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 \
  --scale="${PASYANS_WESTON_SCALE:-1}" --config="$work/weston.ini" \
  --idle-time=0 --debug --socket="$socket" >"$work/weston.log" 2>&1 &
weston_pid=$!
also_kill=$weston_pid
# Ready once the desktop shell's panel is up: screenshots need the output.
tries=0
until [ -S "$XDG_RUNTIME_DIR/$socket" ] && grep -q "weston-desktop-shell" "$work/weston.log"; do
  tries=$((tries + 1))
  if [ "$tries" -gt 300 ] || ! kill -0 "$weston_pid" 2>/dev/null; then
    echo "weston did not start:" >&2
    cat "$work/weston.log" >&2
    exit 1
  fi
  sleep 0.1
done
export WAYLAND_DISPLAY="$socket"
# A test may show the compositor's log when it fails.
export PASYANS_WESTON_LOG="$work/weston.log"
export QT_QPA_PLATFORM=wayland
status=0
"$@" || status=$?
exit "$status"
