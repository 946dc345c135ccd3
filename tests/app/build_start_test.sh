#!/usr/bin/env bash
# A new user's first start from a build that is not installed: the build's
# strivo-launch lays out the Strivo folder in Documents from the build's
# data, and the program starts without a warning. Its start-up shows either
# the Tip of the Day, having written the first run's settings, or the two
# warnings of a missing folder and tip file, which write neither; so the
# file tells which it was. The bare program, started alone, is the control.
# usage: build_start_test.sh BIN   (the build's bin folder)
set -euo pipefail
bin=$1

home=$(mktemp -d)
program=""
cleanup() {
  [ -n "$program" ] && { kill "$program" 2>/dev/null; wait "$program" 2>/dev/null; }
  rm -rf "$home"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen
unset LC_ALL LC_MESSAGES LANGUAGE
export LANG=C

fresh_home() {  # NAME: a new user's home, with nothing in Documents
  export HOME=$home/$1 XDG_CONFIG_HOME=$home/$1/.config XDG_DATA_HOME=$home/$1/.local/share
  export XDG_RUNTIME_DIR=$home/$1/runtime
  mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" && chmod 700 "$XDG_RUNTIME_DIR"
  settings=$HOME/Documents/Strivo/strivotips.ini
}
setting() { [ -f "$settings" ] && awk -F= -v key="$1" '$1 == key { print $2 }' "$settings" || true; }
fail() {
  echo "$*"
  [ -f "$settings" ] && { echo "--- $settings"; cat "$settings"; }
  echo "--- standard error"
  cat "$home/stderr" 2>/dev/null || true
  exit 1
}
wait_for() {  # KEY VALUE: up to 15 seconds
  for _ in $(seq 150); do
    [ "$(setting "$1")" = "$2" ] && return 0
    sleep 0.1
  done
  return 1
}
stop() {
  kill -TERM "$program"
  local status=0
  wait "$program" || status=$?
  program=""
  [ "$status" -eq 0 ] || fail "the program ended with $status"
}

# --help names the launcher, without a display.
for name in strivo strivo-setup; do
  text=$(QT_QPA_PLATFORM=none "$bin/$name" --help) || fail "$name --help failed"
  grep -q "build/bin/strivo-launch" <<<"$text" || fail "$name --help does not name build/bin/strivo-launch: $text"
done
[ -x "$bin/strivo-launch" ] || fail "$bin/strivo-launch is missing or not executable"

# The launcher: the folder is laid out, the first run's settings go in and
# the first tip is shown.
fresh_home launched
"$bin/strivo-launch" 2>"$home/stderr" &
program=$!
wait_for Count 1 || fail "strivo-launch: no first run's settings, so the start warned that the folder is missing"
wait_for Position 1 || fail "strivo-launch: no Tip of the Day, so the start warned that the tips are missing"
stop
# The offscreen platform's note that it places no windows is not the program's.
sed -i '/^This plugin does not support propagateSizeHints()$/d' "$home/stderr"
[ ! -s "$home/stderr" ] || fail "strivo-launch: something was written to standard error"
grep -q '^\[Tips\]' "$settings" || fail "strivo-launch: the tips were not laid out"
templates=$(find "$HOME/Documents/Strivo" -name '*.rtf' | wc -l)
[ "$templates" -gt 0 ] || fail "strivo-launch: no label templates were laid out"
echo "strivo-launch: the folder was laid out with $templates templates, the tip shown, no warning"

# The user's own settings stay as they are on the next start.
sed -i 's/^Data=.*/Data=4006381333931/' "$settings"
"$bin/strivo-launch" 2>"$home/stderr" &
program=$!
wait_for Count 2 || fail "strivo-launch: the second start was not counted"
stop
[ "$(setting Data)" = 4006381333931 ] || fail "strivo-launch: the user's Data became '$(setting Data)'"
echo "strivo-launch: the second start kept the user's settings"

# The control: the program alone finds no folder, warns, and writes nothing.
fresh_home alone
"$bin/strivo" 2>"$home/stderr" &
program=$!
sleep 3
[ ! -e "$HOME/Documents/Strivo" ] || fail "strivo alone: a Strivo folder appeared"
stop
echo "strivo alone: no folder, no settings"
