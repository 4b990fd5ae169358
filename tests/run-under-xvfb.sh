#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs one test program on a private X server of its own, so that tests which
# need a real display never depend on one being there already.
set -eu
. "$(dirname "$0")/private-xvfb.sh"
export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit "$status"
