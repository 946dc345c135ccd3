#!/usr/bin/env bash
# The README's strivo-encode examples print what the README says they print:
# every `$ strivo-encode ...` line of a text block (with its `\` continuation
# lines) runs in a scratch folder, and its standard output and error must be
# the lines under it, up to the next `$` line or the end of the block. Other
# commands shown (lp) are not run.
# usage: readme_examples_test.sh SOURCE_DIR STRIVO_ENCODE
set -euo pipefail
source=$1
encode=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# shellcheck disable=SC2317 # called by the commands eval runs
strivo-encode() { "$encode" "$@"; }
status=0
ran=0

check() {  # COMMAND EXPECTED
  case $1 in
    strivo-encode\ *) ;;
    *) return 0 ;;
  esac
  ran=$((ran + 1))
  local output
  if ! output=$(cd "$scratch" && eval "$1" 2>&1); then
    printf '%s\nfailed:\n%s\n' "$1" "$output"
    status=1
  elif [ "$output" != "$2" ]; then
    printf '%s\nprints:\n%s\nthe README says:\n%s\n' "$1" "$output" "$2"
    status=1
  fi
}

inside=false command='' expected='' continued=false
while IFS= read -r line; do
  if ! $inside; then
    [ "$line" = '```text' ] && inside=true
    continue
  fi
  if $continued; then
    command+=" ${line#"${line%%[! ]*}"}"
  elif [ "$line" = '```' ] || [[ $line == '$ '* ]]; then
    [ -z "$command" ] || check "$command" "$expected"
    command='' expected=''
    [ "$line" = '```' ] && { inside=false; continue; }
    command=${line#'$ '}
  elif [ -n "$command" ]; then
    expected+="${expected:+$'\n'}$line"
  fi
  continued=false
  if [[ $command == *"\\" ]]; then
    command=${command%"\\"}
    command=${command%"${command##*[! ]}"}
    continued=true
  fi
done <"$source/README.md"

[ "$ran" -gt 0 ] || { echo "README.md shows no strivo-encode command"; exit 1; }
[ "$status" -ne 0 ] || echo "the README's $ran strivo-encode examples print what it shows"
exit $status
