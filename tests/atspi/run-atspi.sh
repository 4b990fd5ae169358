#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a script that drives the game through the accessibility bus alone, on
# a private X server, D-Bus session and accessibility bus of its own.
# usage: run-atspi.sh <game program> <script>
set -eu
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/../run-under-xvfb.sh" dbus-run-session -- "$here/atspi-session.sh" "$@"
