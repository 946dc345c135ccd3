#!/usr/bin/env bash
# Runs a test program with a 256 KB file system mounted at a fresh folder,
# in a mount namespace of its own; the folder is passed in STRIVO_SMALL_DISK.
# Where the machine cannot mount one (not root, no unshare, mount refused)
# nothing runs and the exit status is 77, which CTest reports as skipped: the
# full-disk cases inside would only skip themselves and pass.
# usage: with_small_disk.sh PROGRAM [ARGS...]
set -u
if [ "$(id -u)" != 0 ]; then
  echo "skipped: mounting a small file system needs root"
  exit 77
fi
if ! unshare -m true 2>/dev/null; then
  echo "skipped: no mount namespace (unshare -m) here"
  exit 77
fi
exec unshare -m bash -c '
  disk=$(mktemp -d)
  if ! mount -t tmpfs -o size=256k strivo-small "$disk" 2>/dev/null; then
    rmdir "$disk"
    echo "skipped: the small file system could not be mounted"
    exit 77
  fi
  STRIVO_SMALL_DISK=$disk "$@"
  status=$?
  umount "$disk"
  rmdir "$disk"
  exit "$status"' _ "$@"
