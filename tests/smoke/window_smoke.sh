#!/usr/bin/env bash
# The real program in a real X server (run under xvfb-run).
#   window_smoke.sh PROGRAM X11_CLOSE window
#       maps a window titled "quorvane" with a fixed 316x386 client area and
#       exits 0 when the window is closed
#   window_smoke.sh PROGRAM X11_CLOSE convert SCENE EXPECTED_SCRIPT
#       typing the two paths and clicking "Write LS" with real X input events
#       writes the expected script
# Every wait is bounded; CTest's timeout is the backstop.
set -euo pipefail

program=$1 closer=$2 mode=$3
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs a check every 0.1 s for up to $1 seconds.
within() {
  local tries=$(($1 * 10)); shift
  until "$@"; do
    tries=$((tries - 1))
    ((tries > 0)) || return 1
    sleep 0.1
  done
}

"$program" &
pid=$!

found() { window=$(xdotool search --onlyvisible --name '^quorvane$' 2>/dev/null | head -n1) && [ -n "$window" ]; }
within 20 found || fail "no window titled quorvane was mapped"
echo "window $window: $(xdotool getwindowname "$window")"

case $mode in
window)
  info=$(xwininfo -id "$window")
  grep -q 'Width: 316$' <<<"$info" || fail "client width is not 316: $info"
  grep -q 'Height: 386$' <<<"$info" || fail "client height is not 386: $info"
  grep -q 'Map State: IsViewable' <<<"$info" || fail "window not viewable"
  hints=$(xprop -id "$window" WM_NORMAL_HINTS)
  grep -q 'minimum size: 316 by 386' <<<"$hints" || fail "window manager may shrink it: $hints"
  grep -q 'maximum size: 316 by 386' <<<"$hints" || fail "window manager may grow it: $hints"
  ;;
convert)
  scene=$4 expected=$5
  script="$work/typed by hand.ls"
  # Positions inside the window's client area, from the layout.
  xdotool mousemove --window "$window" 56 315 click 1 # InEdit
  xdotool type --delay 5 "$scene"
  xdotool mousemove --window "$window" 56 339 click 1 # OutEdit
  xdotool type --delay 5 "$script"
  xdotool mousemove --window "$window" 228 328 click 1 # WriteButton
  written() { [ -f "$script" ] && cmp -s "$script" "$expected"; }
  within 20 written || fail "the script was not written as expected: $(ls -l "$work")"
  echo "wrote $(wc -c <"$script") bytes, as expected"
  ;;
*) fail "unknown mode $mode" ;;
esac

"$closer" "$window" || fail "could not ask the window to close"
exited() { ! kill -0 "$pid" 2>/dev/null; }
within 10 exited || fail "the program did not end when its window closed"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "exit code $status"
echo "closed, exit code 0"
