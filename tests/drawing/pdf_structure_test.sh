#!/usr/bin/env bash
# Every kind of PDF strivo-encode writes passes qpdf --check: a second reader
# that reports a broken cross-reference table or stream, which poppler would
# silently repair while rendering.
# usage: pdf_structure_test.sh STRIVO_ENCODE
set -uo pipefail
encode=$1
command -v qpdf >/dev/null || { echo "qpdf is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf '1234567890\n55667788\n' >list.txt
printf '1234567890\tA caption\n' >captions.txt

# name | options that write name.pdf
cases=(
  "vector|--export vector.pdf 1234567890"
  "vector-itf14|--type itf14 --bearer --transparent --export vector-itf14.pdf 1234567890128"
  "sample-letter|--sample sample-letter.pdf 1234567890"
  "sample-a4|--type human --paper a4 --sample sample-a4.pdf 1234567890"
)
for stock in 5167 6570 5160 5161 5162 5197 5163 5164; do
  cases+=("labels-$stock|--labels $stock --copies 3 --sheet labels-$stock.pdf --batch list.txt")
done
cases+=("labels-outlines|--labels 5160 --outlines --first 7 --sheet labels-outlines.pdf --batch captions.txt")

failed=0
for entry in "${cases[@]}"; do
  name=${entry%%|*}
  # shellcheck disable=SC2086 # the options are words
  if ! "$encode" ${entry#*|} >/dev/null 2>"$name.err"; then
    echo "$name: strivo-encode failed: $(cat "$name.err")"
    failed=1
    continue
  fi
  if ! report=$(qpdf --check "$name.pdf" 2>&1); then
    echo "$name: qpdf --check found faults:"
    echo "$report"
    failed=1
  fi
done
[ "$failed" = 0 ] && echo "${#cases[@]} PDFs pass qpdf --check"
exit "$failed"
