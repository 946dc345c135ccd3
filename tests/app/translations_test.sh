#!/usr/bin/env bash
# Every text the code passes through tr() has its translation in each .ts
# file, and no .ts file keeps a text the code no longer has: lupdate run
# over the sources changes nothing.
# usage: translations_test.sh SOURCE_ROOT LUPDATE [ARGUMENTS...]
# with the lupdate command the build's update_translations target runs.
set -euo pipefail
root=$1
shift

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$root"/translations/*.ts; do
  copy=$work/$(basename "$ts")
  cp "$ts" "$copy"
  (cd "$root" && "$@" -ts "$copy")
  if ! cmp -s "$ts" "$copy"; then
    echo "$(basename "$ts") is not up to date with the code (cmake --build build --target update_translations):"
    diff "$ts" "$copy" || true
    status=1
  fi
  if grep -q 'type="unfinished"' "$copy"; then
    echo "$(basename "$ts") has texts without a translation:"
    grep -B1 'type="unfinished"' "$copy" | grep '<source>' || true
    status=1
  fi
done
exit $status
