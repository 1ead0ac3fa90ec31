#!/usr/bin/env bash
# Runs one test program. The sanitizers' leak checker, which runs as the program ends, can itself crash under load
# ("Tracer caught signal 11"), after the test has passed and with nothing found; such a run says nothing of the code,
# so it runs once more. Any other outcome, a leak that it reports included, stands as it is.
# Usage: tests/leak_checker_retry.sh PROGRAM [ARGUMENT...]
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
# The errors are shown as they come, so that a run that hangs still tells what it wrote.
"$@" 2> >(tee "$errors" >&2)
status=$?
wait $!
if ((status != 0)) && grep -q "LeakSanitizer has encountered a fatal error" "$errors" &&
  ! grep -q "ERROR: LeakSanitizer: detected memory leaks" "$errors"; then
  echo "The leak checker crashed after the run; it runs once more." >&2
  "$@"
  exit
fi
exit "$status"
