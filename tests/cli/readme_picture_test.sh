#!/usr/bin/env bash
# The README's picture of a label sheet shows the codes of the list beside
# it, each once: zbarimg reads the picture, strivo-encode the list.
# usage: readme_picture_test.sh SOURCE_DIR STRIVO_ENCODE
set -euo pipefail
source=$1
encode=$2
command -v zbarimg >/dev/null || { echo "zbarimg is not installed"; exit 77; }
# The list is the text block after "so `cartons.txt`".
list=$(awk '/so `cartons.txt`/ { found = 1 } found && /^```text/ { inside = 1; next }
            inside && /^```/ { exit } inside' "$source/README.md")
[ -n "$list" ] || { echo "README.md has no cartons.txt list"; exit 1; }
expected=$(cut -f1 <<<"$list" | while read -r data; do "$encode" --type itf14 --digits "$data"; done | sort)
shown=$({ zbarimg -q --raw -Sdisable -Si25.enable "$source/docs/label-sheet.png" || true; } | sort)
if [ "$shown" != "$expected" ]; then
  printf 'the list gives:\n%s\nthe picture shows:\n%s\n' "$expected" "$shown"
  exit 1
fi
echo "the picture shows the list's $(wc -l <<<"$expected") codes"
