#!/usr/bin/env bash
# Runs the by-ear player inside the current X session, on a D-Bus session
# bus and accessibility bus of its own, with a home, settings and runtime
# directory of its own, so that its screen reader and speech server share
# nothing with the user's.
#
#   orca-session.sh GAME_FOR_CLIENT PLAYER.py PROGRAM SPEAK_TO_LOG TRANSCRIPT [PLAYER-ARG...]
#
# GAME_FOR_CLIENT (e2e_game_for_client) starts PROGRAM when the player asks.
set -euo pipefail
(($# >= 5)) || { echo "usage: orca-session.sh GAME_FOR_CLIENT PLAYER.py PROGRAM SPEAK_TO_LOG TRANSCRIPT [PLAYER-ARG...]" >&2; exit 2; }
game_for_client=$1 player=$2 program=$3 speak=$4 transcript=$5
shift 5

for tool in dbus-run-session /usr/libexec/at-spi-bus-launcher /usr/bin/orca speech-dispatcher espeak-ng xdotool; do
    command -v "$tool" >/dev/null || { echo "orca-session: $tool is not installed" >&2; exit 125; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/ostrel-orca.XXXXXX")
keep_logs() {
    # The screen reader's own log tells why it stayed silent.
    [[ -f $work/orca-debug.out ]] && cp "$work/orca-debug.out" "$transcript.orca-debug.txt"
    rm -rf "$work"
}
trap keep_logs EXIT
mkdir -m 700 "$work/runtime"
mkdir "$work/config" "$work/data" "$work/cache"
# The speech server's unused audio output: libao's silent driver.
printf 'default_driver=null\n' >"$work/.libao"

export HOME=$work XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export GSETTINGS_BACKEND=memory OSTREL_ORCA_WORK=$work
# The screen reader's own words in English, whatever the machine's locale;
# the game speaks Russian either way.
export LANG=C.UTF-8 LANGUAGE=
unset LC_ALL
dbus-run-session -- "$game_for_client" "$program" /usr/bin/python3 "$player" "$speak" "$transcript" "$@" </dev/null
