#!/usr/bin/env bash
# The program on a display that never activates its window, as a new user
# would run it: under a Wayland compositor without a seat (weston's headless
# backend, started here on a socket of its own), or on an X server without a
# window manager (run under xvfb-run). The start-up must still run: the run
# is counted, the Tip of the Day opens, the settings come into the windows
# and go back to the file at close; Qt writes no warnings.
# usage: bare_display_test.sh wayland|x11 STRIVO
set -euo pipefail
mode=$1
strivo=$2

home=$(mktemp -d)
compositor=""
program=""
cleanup() {
  [ -n "$program" ] && { kill "$program" 2>/dev/null; wait "$program" 2>/dev/null; }
  [ -n "$compositor" ] && kill "$compositor" 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
export XDG_RUNTIME_DIR=$home/runtime
mkdir -p "$XDG_RUNTIME_DIR" "$home/Documents/Strivo" && chmod 700 "$XDG_RUNTIME_DIR"
settings=$home/Documents/Strivo/strivotips.ini
errors=$home/stderr

case $mode in
  wayland)
    socket=strivo-test-$$
    weston --backend=headless-backend.so --socket="$socket" --no-config --idle-time=0 \
      >"$home/weston.log" 2>&1 &
    compositor=$!
    for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done
    [ -S "$XDG_RUNTIME_DIR/$socket" ] || { echo "weston did not start:"; cat "$home/weston.log"; exit 1; }
    export QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$socket
    unset DISPLAY
    ;;
  x11)
    export QT_QPA_PLATFORM=xcb
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
      echo "a window manager runs on $DISPLAY; this test needs a bare X server"
      exit 1
    fi
    ;;
  *)
    echo "usage: $0 wayland|x11 STRIVO"
    exit 2
    ;;
esac

setting() { awk -F= -v key="$1" '$1 == key { print $2 }' "$settings"; }
fail() {
  echo "$mode: $*"
  echo "--- $settings"
  cat "$settings"
  echo "--- standard error"
  cat "$errors"
  exit 1
}

# Waits up to 10 seconds for KEY to read VALUE ("!VALUE": anything else).
wait_for() {
  local key=$1 want=$2
  for _ in $(seq 100); do
    local now
    now=$(setting "$key")
    if [ "${want:0:1}" = "!" ]; then [ "$now" != "${want:1}" ] && return 0; else [ "$now" = "$want" ] && return 0; fi
    sleep 0.1
  done
  return 1
}

# Starts the program, waits until its start-up has shown the tip, and
# closes it with SIGTERM, the close a window without a title bar gets.
run_until_tip() {
  "$strivo" 2>"$errors" &
  program=$!
  wait_for Count "$1" || fail "the run was not counted: Count is '$(setting Count)', expected $1"
  wait_for Position '!0' || fail "no Tip of the Day was shown"
  if [ "$mode" = x11 ] && [ -n "${2:-}" ]; then
    local id where
    id=$(xdotool search --onlyvisible --pid "$program" --name '^Make a Strivo$' | head -1)
    where=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { print x "," $NF }')
    [ "$where" = "$2" ] || fail "the window stands at $where, not at the saved $2"
  fi
  kill -TERM "$program"
  local status=0
  wait "$program" || status=$?
  program=""
  [ "$status" -eq 0 ] || fail "the program ended with $status"
  [ ! -s "$errors" ] || fail "Qt wrote to standard error"
}

tips='[TipoftheDay]\nEnabled=1\nPosition=0\nMaximum=1\n[Tips]\n0=A first tip.\n1=A second tip.\n'

# A later run: values the windows turn into their one written form, so the
# file after the close shows that they went through the windows.
month=$(date +%y%m)
printf "$tips"'[Settings]\nCount=5\nInstDt=%s\nLeft=321\nTop=123\nType=h\nBearer=0\nFontSize=Z\n' "$month" >"$settings"
printf 'PointSize=36\nChecksum=1\nData=55-66\nResolution=450\nFormat=tif\nLabelSize=12\nLabelExplain=0\n' >>"$settings"
run_until_tip 6 321,123
for pair in Count=6 Type=I Bearer=0 FontSize=F PointSize=36 Checksum=1 Data=55-66 Resolution=300 Format=png \
  LabelSize=9 LabelExplain=0 Enabled=1 Left=321 Top=123; do
  [ "$(setting "${pair%%=*}")" = "${pair#*=}" ] || fail "after the close ${pair%%=*} is '$(setting "${pair%%=*}")', expected ${pair#*=}"
done
echo "$mode: the run was counted, the tip shown, the settings restored and saved"

# The first run: the section is written with the window's corner, centred
# on the screen rather than at 0,0 where the compositor tells none.
# The program takes its month during the run: the one before it or, where
# the run crosses into a new month, the one after it.
printf "$tips" >"$settings"
month=$(date +%y%m)
run_until_tip 1
month_after=$(date +%y%m)
left=$(setting Left)
top=$(setting Top)
[ "$left" -gt 0 ] && [ "$top" -gt 0 ] || fail "the first run saved the corner $left,$top"
case $(setting InstDt) in
  "$month" | "$month_after") ;;
  *) fail "the first run saved InstDt '$(setting InstDt)', not $month" ;;
esac
echo "$mode: the first run wrote its settings with the corner $left,$top"
