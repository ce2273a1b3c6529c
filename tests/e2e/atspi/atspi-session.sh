#!/usr/bin/env bash
# Runs an AT-SPI client against the game inside the current X session, on a
# D-Bus session bus and accessibility bus of its own, as a screen reader's
# desktop would have them.
#
#   atspi-session.sh GAME_FOR_CLIENT PYTHON CLIENT.py PROGRAM TRANSCRIPT
#
# GAME_FOR_CLIENT (e2e_game_for_client) starts PROGRAM, accessible, when the client asks.
#
# The desktop's web browser is replaced by a script that only writes down
# the addresses it is asked to open, so the client can tell what a link did.
set -euo pipefail
(($# == 5)) || { echo "usage: atspi-session.sh GAME_FOR_CLIENT PYTHON CLIENT.py PROGRAM TRANSCRIPT" >&2; exit 2; }
game_for_client=$1 python=$2 client=$3 program=$4 transcript=$5

for need in dbus-run-session:dbus-daemon /usr/libexec/at-spi-bus-launcher:at-spi2-core; do
    command -v "${need%%:*}" >/dev/null ||
        { echo "atspi-session: ${need%%:*} is not installed (Debian package ${need##*:})" >&2; exit 125; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/ostrel-atspi.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime" "$work/bin"
cat >"$work/bin/xdg-open" <<'SCRIPT'
#!/bin/sh
printf '%s\n' "$*" >>"$OSTREL_OPENED_URLS"
SCRIPT
chmod +x "$work/bin/xdg-open"

export XDG_RUNTIME_DIR="$work/runtime"
export PATH="$work/bin:$PATH"
export OSTREL_OPENED_URLS="$work/opened-urls"
# Not a desktop Qt knows: it then looks for xdg-open, which is ours.
export XDG_CURRENT_DESKTOP=none
unset DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# No stdin in CI; the bus and the client must not wait on one either.
dbus-run-session -- "$game_for_client" "$program" "$python" "$client" "$transcript" </dev/null
