#!/usr/bin/env bash
# Under a real X server with a window manager that decorates the window: the
# position saved at close is the one restored at the next start, run after
# run, and a position whose title bar would be off every screen is brought
# back onto the screen.
# usage: window_position_test.sh STRIVO [RUNS]   (on a display, e.g. under xvfb-run)
set -euo pipefail
strivo=$1
runs=${2:-30}

home=$(mktemp -d)
wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
export XDG_RUNTIME_DIR=$home/runtime QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_RUNTIME_DIR" "$home/Documents/Strivo" && chmod 700 "$XDG_RUNTIME_DIR"
settings=$home/Documents/Strivo/strivotips.ini

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for _ in $(seq 50); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
wmctrl -m >/dev/null 2>&1 || { echo "the window manager did not start"; exit 1; }

# No tip and no update offer at the start, so nothing modal stands in the way.
# The month is taken once, so every run sees the same one.
month=$(date +%y%m)
write_settings() {  # LEFT TOP
  printf '[TipoftheDay]\nEnabled=0\n[Tips]\n0=A tip.\n[Settings]\nCount=5\nInstDt=%s\nLeft=%s\nTop=%s\n' \
    "$month" "$1" "$2" >"$settings"
}
setting() { awk -F= -v key="$1" '$1 == key { print $2 }' "$settings"; }

# Starts the program, waits until its start-up has placed the window, prints
# the client area's corner as X sees it, and closes it as the user would.
run_once() {
  "$strivo" >/dev/null 2>&1 &
  local pid=$! id=""
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --pid "$pid" --name '^Make a Strivo$' 2>/dev/null | head -1) && [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || { echo "no window"; kill "$pid"; return 1; }
  local before="" now=""
  for _ in $(seq 50); do  # steady for two looks in a row
    sleep 0.1
    now=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { print x "," $NF }')
    [ "$now" = "$before" ] && break
    before=$now
  done
  echo "$now"
  wmctrl -i -c "$id"
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then echo "did not close"; kill "$pid"; return 1; fi
  wait "$pid"
}

write_settings 200 150
for run in $(seq "$runs"); do
  shown=$(run_once)
  saved="$(setting Left),$(setting Top)"
  if [ "$shown" != "200,150" ] || [ "$saved" != "200,150" ]; then
    echo "run $run: shown at $shown, saved as $saved (expected 200,150 both)"
    exit 1
  fi
done
echo "$runs runs: the window stayed at 200,150"

# Title bar off every screen: brought back so that all of it can be grabbed.
screen=$(xdotool getdisplaygeometry)
width=${screen% *}
height=${screen#* }
for position in "5000 150" "-3000 -900" "200 -10" "200 $((height + 50))"; do
  write_settings $position
  shown=$(run_once)
  x=${shown%,*}
  y=${shown#*,}
  if [ "$x" -lt 0 ] || [ "$x" -ge "$width" ] || [ "$y" -le 0 ] || [ "$y" -ge "$height" ]; then
    echo "saved at $position: shown at $shown, off the ${width}x${height} screen"
    exit 1
  fi
  [ "$(setting Left),$(setting Top)" = "$shown" ] || { echo "saved at $position: shown at $shown, saved $(setting Left),$(setting Top)"; exit 1; }
done
echo "positions off the screen come back onto it"
