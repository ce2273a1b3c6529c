#!/usr/bin/env bash
# Runs one command inside a private X session: its own Xvfb screen and,
# unless --no-wm, an openbox window manager. Exits with the command's exit
# code; the session always goes away with it, however the script ends.
#
#   x11-session.sh [--no-wm] [--screen WxHxD] [--ready-tool PATH] [--] COMMAND [ARG...]
#
# --ready-tool (or $OSTREL_X11_READY) names the ostrel-x11-ready helper (built
# with the tests) that tells when openbox has taken over; a session with a
# window manager needs it. Exit code 125 means the session itself could not
# be set up.
#
# Xvfb picks a free display itself (-displayfd), so any number of sessions
# can start at once, e.g. under ctest -j. No auth file: the server listens
# on its local socket only, which is reachable only from this machine.
set -uo pipefail

use_wm=1
screen=1280x1024x24
ready_tool=${OSTREL_X11_READY:-}
while (($#)); do
    case $1 in
        --no-wm) use_wm=0 ;;
        --screen) screen=$2; shift ;;
        --ready-tool) ready_tool=$2; shift ;;
        --) shift; break ;;
        -*) echo "x11-session: unknown option $1" >&2; exit 125 ;;
        *) break ;;
    esac
    shift
done
if (($# == 0)); then
    echo "usage: x11-session.sh [--no-wm] [--screen WxHxD] [--ready-tool PATH] [--] COMMAND [ARG...]" >&2
    exit 125
fi

# How long the server and the window manager may take to come up; generous,
# since a loaded CI machine starts many sessions at once.
readonly start_timeout=20

session_dir=$(mktemp -d "${TMPDIR:-/tmp}/ostrel-x11.XXXXXX") || exit 125
xvfb_pid=
wm_pid=
command_pid=
watchdog_pid=

# TERM, and KILL only if that has not worked within 10 s: on a loaded machine
# Xvfb can take a while, and only after TERM does it remove its lock file and
# socket.
stop() {
    local pid=$1
    [[ -n $pid ]] || return 0
    kill -TERM "$pid" 2>/dev/null || return 0
    for _ in {1..200}; do
        kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; return 0; }
        sleep 0.05
    done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

cleanup() {
    stop "$command_pid"
    stop "$wm_pid"
    stop "$xvfb_pid"
    stop "$watchdog_pid"
    rm -rf "$session_dir"
}
trap cleanup EXIT
# A signal ends the script through the EXIT trap, with the usual 128+N code.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
    echo "x11-session: $*" >&2
    for log in "$session_dir"/*.log; do
        [[ -s $log ]] && { echo "--- ${log##*/}" >&2; cat "$log" >&2; }
    done
    exit 125
}

command -v Xvfb >/dev/null || fail "Xvfb is not installed (Debian package xvfb)"

# Xvfb writes the display number to fd 3 once it accepts connections.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset \
    3>"$session_dir/display" </dev/null >"$session_dir/xvfb.log" 2>&1 &
xvfb_pid=$!

display_number=
for ((i = 0; i < start_timeout * 50; i++)); do
    read -r display_number 2>/dev/null <"$session_dir/display"
    [[ -n $display_number ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb exited before it was ready"
    sleep 0.02
done
[[ -n $display_number ]] || fail "Xvfb did not become ready within ${start_timeout} s"
export DISPLAY=":$display_number"

# Should the script itself be killed with SIGKILL (a CTest timeout), the
# EXIT trap cannot run; this watcher then takes the session down instead.
start_watchdog() {
    local parent=$$
    (
        trap "" HUP INT
        while kill -0 "$parent" 2>/dev/null; do sleep 1; done
        # TERM first: Xvfb then removes its lock file and socket.
        kill -TERM $wm_pid "$xvfb_pid" 2>/dev/null
        for _ in {1..100}; do
            kill -0 $wm_pid "$xvfb_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL $wm_pid "$xvfb_pid" 2>/dev/null
        rm -rf "$session_dir"
    ) </dev/null >/dev/null 2>&1 &
    watchdog_pid=$!
}

wait_for_wm() {
    # The manager announces itself before it can manage windows; only the
    # helper, which maps a window and waits until it is managed, can tell.
    [[ -n $ready_tool ]] || fail "need --ready-tool (or OSTREL_X11_READY) to see the window manager start"
    "$ready_tool" --wm --timeout "$start_timeout"
}

if ((use_wm)); then
    command -v openbox >/dev/null || fail "openbox is not installed (Debian package openbox)"
    # A private config and cache home keeps parallel sessions from sharing
    # (or racing on) files under the user's home.
    mkdir -p "$session_dir/config" "$session_dir/cache"
    XDG_CONFIG_HOME="$session_dir/config" XDG_CACHE_HOME="$session_dir/cache" \
        openbox --sm-disable </dev/null >"$session_dir/openbox.log" 2>&1 &
    wm_pid=$!
fi

start_watchdog

if ((use_wm)); then
    wait_for_wm || fail "openbox did not take over $DISPLAY"
    kill -0 "$wm_pid" 2>/dev/null || fail "openbox exited"
fi

# In the background, so that a signal to the script is handled at once
# rather than after the command ends.
"$@" &
command_pid=$!
wait "$command_pid"
status=$?
command_pid=
exit "$status"
