#!/bin/sh
# Runs a command and passes only if it exits with exactly the status given;
# its output goes through unchanged, so a pass pattern can still judge it.
# On a wrong status a line is added, which also breaks an anchored pattern.
# usage: exit_status.sh STATUS COMMAND [ARGUMENT...]
expected=$1
shift
"$@"
status=$?
if [ "$status" -ne "$expected" ]; then
  echo "exit status $status, expected $expected" >&2
  exit 1
fi
exit 0
