#!/bin/sh
# Runs a test in a home of its own: HOME and the XDG folders in a new
# temporary folder, removed afterwards, so that fonts, settings or a
# Documents folder in the developer's home cannot change a result.
# usage: own_home.sh COMMAND [ARGUMENT...]
home=$(mktemp -d "${TMPDIR:-/tmp}/strivo-home.XXXXXX") || exit 1
trap 'rm -rf "$home"' EXIT
# The EXIT trap runs on these too, once the test has ended.
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
  XDG_CACHE_HOME="$home/.cache" XDG_STATE_HOME="$home/.local/state" XDG_RUNTIME_DIR="$home/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
"$@"
