#!/usr/bin/env bash
# strivo-encode and strivo-render copied to a folder without the program's
# own font files: vector files then come from the desktop's copy of the
# family, the same file as from the own one. With no copy on the desktop,
# the export fails and says why, rather than drawing a stand-in font.
# usage: vector_font_fallback.sh STRIVO_ENCODE STRIVO_RENDER
# (under with_desktop_fonts.sh, which says the state in STRIVO_DESKTOP_FONTS)
set -euo pipefail
encode=$1
render=$2
state=${STRIVO_DESKTOP_FONTS:?run under with_desktop_fonts.sh}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cp "$encode" "$render" "$work/bin/"
cd "$work"

# The desktop must be in the state the test is named for, or the other
# branch would be tested twice.
listed=no
fc-list : family | grep -qx 'Strivo 25i d' && listed=yes
case $state/$listed in
  installed/yes | not-installed/no) ;;
  *) echo "fonts $state, but fontconfig lists the family: $listed" >&2; exit 1 ;;
esac

if [ "$state" = installed ]; then
  "$work/bin/strivo-encode" --export code.svg 1234567890
  "$encode" --export own.svg 1234567890
  cmp code.svg own.svg
else
  if "$work/bin/strivo-encode" --export code.svg 1234567890 2>err.txt; then
    echo "exported without any copy of the font" >&2
    exit 1
  fi
  expected="strivo-encode: Unable to write to code.svg: the barcode font could not be read"
  [ "$(cat err.txt)" = "$expected" ] || { echo "stderr: $(cat err.txt)" >&2; exit 1; }
  [ ! -e code.svg ] || { echo "code.svg was written" >&2; exit 1; }
fi
echo "vector font fallback: ok"
