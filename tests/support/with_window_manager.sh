#!/usr/bin/env bash
# Runs a command on the current X display with a window manager that frames
# its windows (openbox), as a desktop would. usage: with_window_manager.sh COMMAND...
set -euo pipefail
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
for _ in $(seq 50); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
wmctrl -m >/dev/null 2>&1 || { echo "the window manager did not start"; exit 1; }
"$@"
