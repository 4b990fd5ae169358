# SPDX-License-Identifier: MIT
# Sourced by the test runners: a private X server and a work folder of the
# runner's own, both gone when the runner exits. A process the runner starts
# afterwards and names in also_kill is stopped first. PASYANS_XVFB_SCREEN
# gives the screen's size and depth where the ordinary one is too small.
work=$(mktemp -d)
xvfb_pid=""
also_kill=""
cleanup() {
  for pid in $also_kill $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 "${PASYANS_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
read -r display_number <"$work/display"
export DISPLAY=":$display_number"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
