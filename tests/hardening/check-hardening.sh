#!/usr/bin/env bash
# Checks that a built binary carries the hardening the build asks for:
# position independence, full RELRO, stack protector and fortified libc calls.
set -euo pipefail
binary="$1"
failures=0

expect() {
  local what="$1"; shift
  if "$@"; then
    echo "ok: $what"
  else
    echo "MISSING: $what"
    failures=$((failures + 1))
  fi
}

headers="$(readelf -W --file-header --program-headers --dynamic "$binary")"
symbols="$(readelf -W --dyn-syms "$binary")"

expect "position-independent executable" grep -q 'Type: *DYN' <<<"$headers"
expect "PIE flag" grep -Eq 'FLAGS_1.*PIE' <<<"$headers"
expect "read-only relocations (GNU_RELRO)" grep -q 'GNU_RELRO' <<<"$headers"
expect "immediate binding (full RELRO)" grep -Eq 'BIND_NOW|FLAGS_1.*NOW' <<<"$headers"
expect "stack protector" grep -q '__stack_chk_fail' <<<"$symbols"
expect "fortified libc calls" grep -Eq '__[a-z]+_chk' <<<"$symbols"
expect "no executable stack" bash -c "readelf -W --program-headers '$binary' | grep GNU_STACK | grep -qv 'RWE'"

exit $((failures > 0))
