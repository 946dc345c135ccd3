#!/usr/bin/env bash
# The program with a named pipe as its settings file: it starts without
# waiting for a writer, SIGTERM ends it within a few seconds, and the pipe
# is still a pipe afterwards.
# usage: settings_pipe_test.sh STRIVO
set -euo pipefail
strivo=$1

home=$(mktemp -d)
program=""
cleanup() {
  [ -n "$program" ] && { kill -KILL "$program" 2>/dev/null; wait "$program" 2>/dev/null; }
  rm -rf "$home"
}
trap cleanup EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
export XDG_RUNTIME_DIR=$home/runtime QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_RUNTIME_DIR" "$home/Documents/Strivo" && chmod 700 "$XDG_RUNTIME_DIR"
settings=$home/Documents/Strivo/strivotips.ini
mkfifo "$settings"

"$strivo" 2>"$home/stderr" &
program=$!
sleep 2
kill -0 "$program" 2>/dev/null || { echo "the program ended before SIGTERM"; cat "$home/stderr"; exit 1; }
kill -TERM "$program"
for _ in $(seq 50); do
  kill -0 "$program" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$program" 2>/dev/null; then
  echo "still running 5 s after SIGTERM"
  exit 1
fi
status=0
wait "$program" || status=$?
program=""
[ "$status" -eq 0 ] || { echo "the program ended with $status"; cat "$home/stderr"; exit 1; }
[ -p "$settings" ] || { echo "the settings file is no longer a named pipe:"; ls -l "$settings"; exit 1; }
echo "the program started, ended on SIGTERM, and left the pipe a pipe"
