# SPDX-License-Identifier: MIT
# Sourced by the test runners: a private X server and a work folder of the
# runner's own, both gone when the runner exits. A process the runner starts
# afterwards and names in also_kill is stopped first. PASYANS_XVFB_SCREEN
# gives the screen's size and depth where the ordinary one is too small;
# PASYANS_XVFB_MONITORS names monitors to cut it into, side by side, each as
# wide as the others, as RandR tells a desktop of several screens (Qt makes a
# screen of each, by that name).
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
if [ -n "${PASYANS_XVFB_MONITORS:-}" ]; then
  size=$(xrandr --query | sed -n 's/.*current \([0-9]*\) x \([0-9]*\),.*/\1 \2/p')
  count=$(echo "$PASYANS_XVFB_MONITORS" | wc -w)
  width=$((${size% *} / count))
  height=${size#* }
  # In millimetres as well, at 96 dots an inch.
  mm="$width/$((width * 254 / 960))x$height/$((height * 254 / 960))"
  # The first takes the server's one output, the others none.
  output=screen
  left=0
  for name in $PASYANS_XVFB_MONITORS; do
    # xrandr notes what it does on its standard output.
    xrandr --setmonitor "$name" "$mm+$left+0" "$output" >/dev/null
    output=none
    left=$((left + width))
  done
  if ! xrandr --listmonitors | grep -q "^Monitors: $count\$"; then
    echo "the screen could not be cut into $PASYANS_XVFB_MONITORS:" >&2
    xrandr --listmonitors >&2
    exit 1
  fi
fi
