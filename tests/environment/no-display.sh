#!/usr/bin/env bash
# Without a reachable display the program must say so in one line and exit
# with a non-zero code, not abort with a core dump.
set -uo pipefail
program="$1"
failures=0

check() {
  local name="$1"; shift
  local err code
  err="$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$@" "$program" 2>&1 >/dev/null </dev/null)"
  code=$?
  local lines
  lines="$(printf '%s\n' "$err" | grep -c .)"
  if [[ $code -ne 2 || $lines -ne 1 || "$err" != *"cannot open the display"* ]]; then
    echo "FAIL ($name): exit $code, stderr:"; printf '%s\n' "$err"
    failures=$((failures + 1))
  else
    echo "ok ($name): $err"
  fi
}

check "DISPLAY unset" env -u DISPLAY
check "no server on the display" env DISPLAY=:9473
check "malformed display" env DISPLAY=nonsense

exit $((failures > 0))
