#!/usr/bin/env bash
# Without a reachable display the program must say so in one line and exit
# with code 2, not abort with a core dump; for each way of asking for X or
# Wayland, and for both when a list asks for one after the other.
set -uo pipefail
program="$1"
failures=0

# A runtime directory with no compositor in it, and one with a stale socket
# file that nothing listens on.
runtime=$(mktemp -d) || exit 1
trap 'rm -rf "$runtime"' EXIT
chmod 0700 "$runtime"
stale_socket() {
    # A socket file whose listener is gone: bind it from a short-lived
    # process, which removes nothing when it exits.
    perl -MSocket -e 'socket(my $s, AF_UNIX, SOCK_STREAM, 0) or die; bind($s, pack_sockaddr_un($ARGV[0])) or die' "$1"
}
stale_socket "$runtime/stale-0"

# name | environment (VAR=value, space separated) | text the line must hold
cases=(
  "DISPLAY unset|DISPLAY=|X (DISPLAY is not set)"
  "no server on the display|DISPLAY=:9473|X \":9473\""
  "malformed display|DISPLAY=nonsense|X \"nonsense\""
  "xcb asked for with options|QT_QPA_PLATFORM=xcb:nolisten DISPLAY=:9473|X \":9473\""
  "wayland asked for, no socket|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=absent-0|Wayland \"$runtime/absent-0\""
  "wayland asked for, default socket|QT_QPA_PLATFORM=wayland|Wayland \"$runtime/wayland-0\""
  "wayland asked for, stale socket|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=stale-0|Wayland \"$runtime/stale-0\""
  "wayland asked for, absolute path|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$runtime/absent-1|Wayland \"$runtime/absent-1\""
  "wayland asked for, no runtime dir|QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR= WAYLAND_DISPLAY=w-0|Wayland \"w-0\" (XDG_RUNTIME_DIR is not set)"
  "wayland asked for, relative runtime dir|QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=run|Wayland \"wayland-0\" (XDG_RUNTIME_DIR is not absolute)"
  "wayland-egl asked for|QT_QPA_PLATFORM=wayland-egl|Wayland \"$runtime/wayland-0\""
  "wayland first in a list|QT_QPA_PLATFORM=wayland;xcb DISPLAY=:9473|Wayland \"$runtime/wayland-0\", X \":9473\""
  "x first in a list|QT_QPA_PLATFORM=xcb;wayland|X (DISPLAY is not set), Wayland \"$runtime/wayland-0\""
  "wayland session|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=absent-0|Wayland \"$runtime/absent-0\", X (DISPLAY is not set)"
  "wayland session, no socket named|XDG_SESSION_TYPE=wayland|Wayland \"$runtime/wayland-0\", X (DISPLAY is not set)"
  "wayland display named|WAYLAND_DISPLAY=absent-0 DISPLAY=:9473|Wayland \"$runtime/absent-0\", X \":9473\""
  "wayland display set but empty|WAYLAND_DISPLAY= DISPLAY=:9473|Wayland \"$runtime/\", X \":9473\""
  "x11 session with a wayland display named|XDG_SESSION_TYPE=x11 WAYLAND_DISPLAY=absent-0|Wayland \"$runtime/absent-0\", X (DISPLAY is not set)"
)

for entry in "${cases[@]}"; do
  IFS='|' read -r name settings expected <<<"$entry"
  read -r -a vars <<<"$settings"
  err="$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_SESSION_TYPE -u DISPLAY \
         XDG_RUNTIME_DIR="$runtime" "${vars[@]}" "$program" 2>&1 >/dev/null </dev/null)"
  code=$?
  lines="$(printf '%s\n' "$err" | grep -c .)"
  if [[ $code -ne 2 || $lines -ne 1 || "$err" != *"cannot open the display: $expected" ]]; then
    echo "FAIL ($name): exit $code, expected '...$expected', stderr:"; printf '%s\n' "$err"
    failures=$((failures + 1))
  else
    echo "ok ($name): $err"
  fi
done

exit $((failures > 0))
