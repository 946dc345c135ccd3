#!/usr/bin/env bash
# Every text the code passes through tr() has its translation in each .ts
# file, and no .ts file keeps a text the code no longer has: lupdate run
# over the sources changes nothing.
# usage: translations_test.sh LUPDATE SOURCE_ROOT
set -euo pipefail
lupdate=$1
root=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$root"/translations/*.ts; do
  copy=$work/$(basename "$ts")
  cp "$ts" "$copy"
  (cd "$root" && "$lupdate" -silent -locations none -no-obsolete -tr-function-alias QT_TRANSLATE_NOOP+=STRIVO_ENCODER_TEXT -I . app info output settings platform encoding messages drawing cli -ts "$copy")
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
