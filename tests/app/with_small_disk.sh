#!/usr/bin/env bash
# Runs a test program with a 256 KB file system mounted at a fresh folder,
# in a mount namespace of its own, where the machine allows it; the folder is
# passed in STRIVO_SMALL_DISK. Elsewhere the program runs as it is.
# usage: with_small_disk.sh PROGRAM [ARGS...]
set -u
if [ "$(id -u)" = 0 ] && unshare -m true 2>/dev/null; then
  exec unshare -m bash -c '
    disk=$(mktemp -d)
    if mount -t tmpfs -o size=256k strivo-small "$disk" 2>/dev/null; then
      STRIVO_SMALL_DISK=$disk "$@"
      status=$?
      umount "$disk"
    else
      "$@"
      status=$?
    fi
    rmdir "$disk"
    exit "$status"' _ "$@"
fi
exec "$@"
