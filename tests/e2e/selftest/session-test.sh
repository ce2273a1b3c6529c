#!/usr/bin/env bash
# x11-session.sh itself: exit codes pass through, parallel sessions get
# displays of their own, and the session goes away however the script ends.
#
#   session-test.sh PATH/TO/x11-session.sh PATH/TO/ostrel-x11-ready
set -uo pipefail
session=$1
ready=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/ostrel-session-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

check() { # description, then a command that must succeed
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAILED: $what"
        failures=$((failures + 1))
    fi
}

run_session() {
    bash "$session" --ready-tool "$ready" "$@"
}

# True once nothing serves display :$1 any more (no lock, no socket, no answer).
# Waits up to 30 s: a session takes up to 10 s to stop a slow server.
display_gone() {
    local n=$1
    for _ in {1..300}; do
        if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]] \
            && ! DISPLAY=":$n" "$ready" --timeout 0 2>/dev/null; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Up to a minute: a session may take 20 s to come up on a loaded machine.
wait_for_file() {
    for _ in {1..1200}; do
        [[ -s $1 ]] && return 0
        sleep 0.05
    done
    return 1
}

exit_code_of() { # expected code, then session arguments
    local expected=$1
    shift
    run_session "$@"
    [[ $? -eq $expected ]]
}

# Exit codes pass through, with and without the window manager.
check "exit code 0 passes through" exit_code_of 0 -- true
check "exit code 7 passes through" exit_code_of 7 -- sh -c 'exit 7'
check "exit code 7 passes through without a window manager" exit_code_of 7 --no-wm -- sh -c 'exit 7'
check "a bad option is a setup failure" exit_code_of 125 --no-such-option -- true

# The command finds the server up at once; that the window manager already
# manages windows then is checked first thing by the driver self-test.
check "the server answers at once" run_session --no-wm -- "$ready" --timeout 0
check "no window manager with --no-wm" exit_code_of 1 --no-wm -- "$ready" --wm --timeout 0.3

# Parallel sessions: distinct displays, all gone afterwards. Each command
# holds its session until all three are up at once, for a machine may be too
# busy to start the third before the first has ended and freed its display.
all_up="[ -s '$work/display1' ] && [ -s '$work/display2' ] && [ -s '$work/display3' ]"
parallel=()
for i in 1 2 3; do
    run_session -- sh -c "echo \${DISPLAY#:} > '$work/display$i'
        for _ in \$(seq 1200); do $all_up && exit 0; sleep 0.05; done; exit 1" &
    parallel+=($!)
done
for i in 0 1 2; do
    wait "${parallel[i]}"
    check "parallel session $((i + 1)) was up with the two others" test $? -eq 0
done
displays=$(cat "$work"/display1 "$work"/display2 "$work"/display3)
check "three parallel sessions got three displays" test "$(sort -u <<<"$displays" | wc -l)" -eq 3
for n in $displays; do
    check "display :$n is gone after its session" display_gone "$n"
done

# SIGTERM to the script ends the command and the session.
bash "$session" --ready-tool "$ready" -- sh -c "echo \${DISPLAY#:} > '$work/term-display'; echo \$\$ > '$work/term-pid'; exec sleep 30" &
script_pid=$!
check "the TERM case started" wait_for_file "$work/term-pid"
kill -TERM "$script_pid"
wait "$script_pid"
check "SIGTERM gives exit code 143" test $? -eq 143
check "SIGTERM ends the command" bash -c "! kill -0 $(cat "$work/term-pid") 2>/dev/null"
check "SIGTERM ends the session" display_gone "$(cat "$work/term-display")"

# SIGKILL leaves no trap to run; the watcher must still end the session.
bash "$session" --ready-tool "$ready" -- sh -c "echo \${DISPLAY#:} > '$work/kill-display'; echo \$\$ > '$work/kill-pid'; exec sleep 30" &
script_pid=$!
check "the KILL case started" wait_for_file "$work/kill-pid"
kill -KILL "$script_pid"
wait "$script_pid" 2>/dev/null
check "SIGKILL still ends the session" display_gone "$(cat "$work/kill-display")"
# The command outlives a SIGKILLed script by design (CTest ends it); this
# test started it, so it ends it.
kill "$(cat "$work/kill-pid")" 2>/dev/null

((failures == 0)) || { echo "$failures check(s) failed"; exit 1; }
echo "all checks passed"
