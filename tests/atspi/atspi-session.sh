#!/bin/sh
# SPDX-License-Identifier: MIT
# Inside a fresh D-Bus session: starts the accessibility bus, then the
# script, which starts the game itself. The registry daemon is started on
# the accessibility bus when first asked for.
set -eu
game=$1
script=$2
# Without an X display: the bus needs none, and nothing of it is then left
# holding a connection to the X server when that is stopped.
# What the buses say goes to a log beside the X server's, shown on failure.
env -u DISPLAY /usr/libexec/at-spi-bus-launcher --launch-immediately \
  >"$XDG_RUNTIME_DIR/atspi-bus.log" 2>&1 &
launcher_pid=$!
trap 'kill "$launcher_pid" 2>/dev/null || true; wait "$launcher_pid" 2>/dev/null || true' EXIT INT TERM
# The system's Python, where the accessibility bindings live.
if ! /usr/bin/python3 "$script" "$game"; then
  echo "== The accessibility bus said:"
  cat "$XDG_RUNTIME_DIR/atspi-bus.log"
  exit 1
fi
