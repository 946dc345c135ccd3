#!/usr/bin/env bash
# The C example of DEVELOPING.md, built against the library as installed,
# prints what it shows: the ```c block is saved under the name its `cc`
# command compiles, and every `$` command of the text block after it runs in
# a scratch folder with the installed prefix's pkg-config file and library;
# its output (standard and error) must be the lines under it.
# usage: readme_c_example_test.sh SOURCE_DIR CMAKE BUILD_DIR
set -euo pipefail
source=$1
cmake=$2
build=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

prefix="$scratch/prefix"
"$cmake" --install "$build" --component strivo_encode --prefix "$prefix" >/dev/null
export PKG_CONFIG_PATH LD_LIBRARY_PATH
PKG_CONFIG_PATH=$(dirname "$(find "$prefix" -name strivo-encode.pc)")
LD_LIBRARY_PATH=$(dirname "$(find "$prefix" -name 'libstrivo-encode.so.*' | head -n 1)")

# The C block, then the commands and outputs of the text block after it.
awk -v code="$scratch/code.c" -v commands="$scratch/commands" '
  state == 0 && $0 == "```c" { state = 1; next }
  state == 1 && $0 == "```" { state = 2; next }
  state == 1 { print > code; next }
  state == 2 && $0 == "```text" { state = 3; next }
  state == 3 && $0 == "```" { exit }
  state == 3 { print > commands }
' "$source/DEVELOPING.md"
if [ ! -s "$scratch/code.c" ] || [ ! -s "$scratch/commands" ]; then
  echo "DEVELOPING.md shows no C example"
  exit 1
fi
name=$(sed -n 's/^\$ cc \([^ ]*\.c\) .*/\1/p' "$scratch/commands" | head -n 1)
[ -n "$name" ] || { echo "the C example has no cc command"; exit 1; }
mv "$scratch/code.c" "$scratch/$name"

status=0 command='' expected=''
check() {
  local output
  output=$(cd "$scratch" && eval "$command" 2>&1) || true
  if [ "$output" != "$expected" ]; then
    printf '%s\nprints:\n%s\nthe README says:\n%s\n' "$command" "$output" "$expected"
    status=1
  fi
}
while IFS= read -r line; do
  if [[ $line == '$ '* ]]; then
    [ -z "$command" ] || check
    command=${line#'$ '} expected=''
  else
    expected+="${expected:+$'\n'}$line"
  fi
done <"$scratch/commands"
check
[ -x "$scratch/${name%.c}" ] || { echo "the example was not built"; status=1; }
[ "$status" -ne 0 ] || echo "the C example builds against the installed library and prints what it shows"
exit $status
