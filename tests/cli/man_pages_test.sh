#!/usr/bin/env bash
# Installs the build into a scratch folder, then checks its manual pages as
# lintian does: one for every program, none with a warning from man, and
# strivo-encode's page listing every option of strivo-encode --help.
# usage: man_pages_test.sh BUILD_DIR STRIVO_ENCODE
set -euo pipefail
build=$1
encode=$2
command -v man >/dev/null || { echo "man (man-db) is not installed"; exit 77; }
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
pages="$prefix/share/man/man1"
status=0
for program in "$prefix"/bin/*; do
  name=$(basename "$program")
  [ -f "$pages/$name.1.gz" ] || { echo "$name has no manual page"; status=1; }
done
for page in "$pages"/*.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "$(basename "$page"): $warnings"; status=1; }
done
text=$(MANWIDTH=80 man -l "$pages/strivo-encode.1.gz" 2>/dev/null)
for option in $("$encode" --help | sed -n 's/^  \(--[a-z-]*\).*/\1/p'); do
  grep -qE -- "^ +$option( |$)" <<<"$text" || { echo "strivo-encode.1 lacks $option"; status=1; }
done
exit $status
