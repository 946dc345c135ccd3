#!/usr/bin/env bash
# The program as a user starts it, under LANG=de_DE.UTF-8 and under LANG=C:
# its window and the message it opens with (no data folder here) carry the
# German captions in the one and the English ones in the other.
# usage: language_test.sh STRIVO   (on an X display, e.g. under xvfb-run)
set -euo pipefail
strivo=$1

home=$(mktemp -d)
program=""
cleanup() {
  [ -n "$program" ] && { kill "$program" 2>/dev/null; wait "$program" 2>/dev/null; }
  rm -rf "$home"
}
trap cleanup EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
export XDG_RUNTIME_DIR=$home/runtime QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset LC_ALL LC_MESSAGES LANGUAGE

shown() {  # PATTERN: waits up to 10 seconds for a window of the program whose title matches
  for _ in $(seq 100); do
    xdotool search --onlyvisible --pid "$program" --name "$1" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

check() {  # LANG MAIN-TITLE MESSAGE-TITLE
  LANG=$1 "$strivo" 2>/dev/null &
  program=$!
  shown "$2" || { echo "LANG=$1: no window \"$2\""; xdotool search --pid "$program" --name . getwindowname %@ || true; exit 1; }
  shown "$3" || { echo "LANG=$1: no message \"$3\""; exit 1; }
  kill -TERM "$program"
  wait "$program" || true
  program=""
  echo "LANG=$1: \"$2\" and \"$3\""
}

# A message box's title may carry the program's name after it.
check de_DE.UTF-8 "^Strivo-Strichcode erstellen$" "^Warnung"
check C "^Make a Strivo$" "^Warning"
