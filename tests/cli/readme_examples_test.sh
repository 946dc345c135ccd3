#!/usr/bin/env bash
# Every command README.md and DEVELOPING.md show in a code block runs as
# written, or is as sound as can be told without running it:
# - a ```text block's `$ strivo-encode ...` line (with its `\` continuation
#   lines) runs in a scratch folder, and its standard output and error must be
#   the lines under it, up to the next `$` line or the end of the block;
# - the `$` lines of the text block after the ```c block are the C example,
#   which readme_c_example_test.sh builds and runs;
# - a ```sh block's lines build, install or start something, which cannot run
#   inside the tests: a script must exist, be executable and parse (bash -n),
#   with every --option it is given in its own text; a cmake target, install
#   component or -D variable must exist; a ctest label or regex must select a
#   test; every other word must be a path of the tree or a number.
# A command no rule covers fails the test: it belongs in prose.
# The folder table of DEVELOPING.md has a row for every source folder.
# usage: readme_examples_test.sh SOURCE_DIR BUILD_DIR STRIVO_ENCODE
set -euo pipefail
source=$1
build=$2
encode=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# shellcheck disable=SC2317 # called by the commands eval runs
strivo-encode() { "$encode" "$@"; }
status=0
ran=0 checked=0
file=''

fail() {  # COMMAND WHY
  printf '%s: %s\n  %s\n' "$file" "$2" "$1"
  status=1
}

run() {  # COMMAND EXPECTED
  case $1 in
    strivo-encode\ *) ;;
    *) fail "$1" "a shown command with output that the test does not run"; return 0 ;;
  esac
  ran=$((ran + 1))
  local output
  if ! output=$(cd "$scratch" && eval "$1" 2>&1); then
    printf '%s\nfailed:\n%s\n' "$1" "$output"
    status=1
  elif [ "$output" != "$2" ]; then
    printf '%s: %s\nprints:\n%s\nthe file says:\n%s\n' "$file" "$1" "$output" "$2"
    status=1
  fi
}

targets=$(cmake --build "$build" --target help | sed -n 's/^\.\.\. \([^ ]*\).*/\1/p')
components=$(cmake --build "$build" --target list_install_components | sed -n 's/^Available install components are: //p')
variables=$(cmake --help-variable-list)

# A word that needs no rule of its own: a path of the tree or a number.
plain_word() { [ -e "$source/$1" ] || [[ $1 =~ ^[0-9]+$ ]]; }

check_script() {  # COMMAND WORD...
  local command=$1 script=$2 word
  shift 2
  if [ ! -f "$source/$script" ] || [ ! -x "$source/$script" ]; then
    fail "$command" "$script is no executable file"
    return
  fi
  head -n 1 "$source/$script" | grep -q 'bash' || { fail "$command" "$script is not a bash script"; return; }
  bash -n "$source/$script" || { fail "$command" "$script does not parse"; return; }
  for word in "$@"; do
    if [[ $word == -* ]]; then
      grep -qF -- "$word" "$source/$script" || fail "$command" "$script takes no $word"
    elif ! plain_word "$word" && ! grep -qw -- "$word" "$source/$script"; then
      fail "$command" "$script knows no $word"
    fi
  done
}

check_cmake() {  # COMMAND WORD...
  local command=$1 word
  shift
  case "$1 ${2:-}" in
    "-S .")
      if [ "${3:-}" != -B ] || [ "${4:-}" != build ]; then
        fail "$command" "configure the build folder as -S . -B build"
        return
      fi
      shift 4
      for word in "$@"; do
        local name=${word#-D}
        name=${name%%=*}
        if [[ $word != -D*=* ]]; then
          fail "$command" "no check for $word"
        elif ! grep -qx -- "$name" <<<"$variables" \
          && ! grep -rqw --include=CMakeLists.txt --include='*.cmake' -- "$name" "$source"; then
          fail "$command" "no variable $name"
        fi
      done ;;
    "--build build")
      shift 2
      local in_targets=false
      for word in "$@"; do
        if [ "$word" = --target ]; then
          in_targets=true
        elif [[ $word =~ ^-j[0-9]+$ ]]; then
          in_targets=false
        elif $in_targets; then
          grep -qx -- "$word" <<<"$targets" || fail "$command" "no target $word"
        else
          fail "$command" "no check for $word"
        fi
      done ;;
    "--install build")
      shift 2
      while [ $# -gt 0 ]; do
        case $1 in
          --component) grep -qF "\"${2:-}\"" <<<"$components" || fail "$command" "no install component ${2:-}" ;;
          --prefix) [[ ${2:-} == /* ]] || fail "$command" "the prefix is no absolute path" ;;
          *) fail "$command" "no check for $1"; return ;;
        esac
        shift 2
      done ;;
    *) fail "$command" "no check for this cmake command" ;;
  esac
}

check_ctest() {  # COMMAND WORD...
  local command=$1
  shift
  [ "$1 ${2:-}" = "--test-dir build" ] || { fail "$command" "ctest runs in --test-dir build"; return; }
  shift 2
  local selected
  selected=$(cd "$scratch" && ctest --test-dir "$build" -N "$@" | sed -n 's/^Total Tests: //p')
  [ "${selected:-0}" -gt 0 ] || fail "$command" "selects no test"
}

check_sh() {  # COMMAND
  local command=${1%%#*}
  command=${command%"${command##*[! ]}"}
  [ -n "$command" ] || return 0
  command=${command#sudo }
  if [[ $command =~ [\$\`\;\|\&\<\>\*\?] ]]; then
    fail "$command" "expansions, pipes and redirections cannot be checked here"
    return
  fi
  checked=$((checked + 1))
  local words
  set -f
  eval "words=($command)"
  set +f
  case ${words[0]} in
    scripts/* | bench/*) check_script "$command" "${words[@]}" ;;
    cmake) check_cmake "$command" "${words[@]:1}" ;;
    ctest) check_ctest "$command" "${words[@]:1}" ;;
    *) fail "$command" "no check for this command: write it in prose" ;;
  esac
}

for name in README.md DEVELOPING.md; do
  file=$name
  block='' command='' expected='' continued=false after_c=false
  while IFS= read -r line; do
    if [ -z "$block" ]; then
      case $line in
        '```text' | '```sh' | '```c') block=${line#'```'} ;;
        '```'*) fail "$line" "a code block of a kind the test does not know" ;;
      esac
      continue
    fi
    if [ "$block" = sh ]; then
      if [ "$line" = '```' ]; then block=''; else check_sh "$line"; fi
      continue
    fi
    if [ "$block" = c ]; then
      [ "$line" != '```' ] || { block='' after_c=true; }
      continue
    fi
    if $continued; then
      command+=" ${line#"${line%%[! ]*}"}"
    elif [ "$line" = '```' ] || [[ $line == '$ '* ]]; then
      if [ -n "$command" ]; then
        if $after_c; then
          [[ $command == 'cc '* || $command == './'* ]] || fail "$command" "not part of the C example"
        else
          run "$command" "$expected"
        fi
      fi
      command='' expected=''
      if [ "$line" = '```' ]; then
        block='' after_c=false
        continue
      fi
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
  done <"$source/$name"
done

# The map of the source folders leaves none out.
file=DEVELOPING.md
while IFS= read -r folder; do
  [[ $folder =~ ^[a-z] ]] || continue
  grep -q "^| \`$folder/\` |" "$source/DEVELOPING.md" || fail "$folder" "no row in the table of source folders"
done <"$source/cmake/source-folders.txt"

[ "$ran" -gt 0 ] || { echo "README.md shows no strivo-encode command"; exit 1; }
[ "$checked" -gt 0 ] || { echo "no command to build, install or start is shown"; exit 1; }
[ "$status" -ne 0 ] || echo "the $ran strivo-encode examples print what is shown, and the $checked other commands check out"
exit $status
