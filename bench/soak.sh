#!/usr/bin/env bash
# A long session of the random player (e2e.stress) against the real game,
# with sound through a private PulseAudio server and the accessibility bus
# on, sampling the game's memory, open files and threads every 10 s. On the
# bus a listener (soak_listener.py) stands in for a screen reader.
#
#   bash bench/soak.sh [--minutes N] [--build DIR] [--seed N] [--csv FILE]
#                      [--no-sound] [--no-accessibility] [--heaptrack FILE]
#
# --minutes   length of the random play, 40 by default
# --csv       the samples (seconds, the game's pid, VmRSS KiB, fds, threads,
#             and the anonymous, file and shared parts of VmRSS), by default
#             BUILD/bench/soak.csv
# --heaptrack runs the game under heaptrack's preload library, its trace
#             written to FILE (read it with heaptrack_print)
#
# Not a test: CTest never runs it. Needs a built tree (bench/run.sh or
# scripts/test.sh builds one); the summary goes to standard output.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
minutes=40
seed=
csv=
sound=1
accessibility=1
heaptrack=
while (($#)); do
    case $1 in
        --minutes) minutes=$2; shift ;;
        --build) build=$2; shift ;;
        --seed) seed=$2; shift ;;
        --csv) csv=$2; shift ;;
        --no-sound) sound=0 ;;
        --no-accessibility) accessibility=0 ;;
        --heaptrack) heaptrack=$(realpath -m "$2"); shift ;;
        --inside) shift; break ;;
        *) echo "soak: unknown option $1" >&2; exit 2 ;;
    esac
    shift
done

sample_every=10

# Inside the X session (and the D-Bus session): the random player, and a
# sampler that follows the game it launched.
if [[ ${OSTREL_SOAK_INSIDE:-} == 1 ]]; then
    listener=
    if [[ -n ${OSTREL_SOAK_EVENTS_FILE:-} ]]; then
        ready=$(dirname "$OSTREL_SOAK_EVENTS_FILE")/listening
        /usr/bin/python3 "$root/bench/soak_listener.py" "$ready" "$OSTREL_SOAK_EVENTS_FILE" &
        listener=$!
        # Also when the session is ended early: the listener is no child of it.
        trap 'kill -TERM "$listener" 2>/dev/null' EXIT
        for _ in {1..300}; do
            [[ -e $ready ]] && break
            sleep 0.1
        done
        [[ -e $ready ]] || { echo "soak: the accessibility listener did not start" >&2; exit 1; }
    fi
    "$build/tests/e2e/stress/e2e_stress" "$OSTREL_SOAK_PROGRAM" &
    player=$!
    start=$SECONDS
    {
        echo "seconds,pid,rss_kib,fds,threads,rss_anon_kib,rss_file_kib,rss_shmem_kib"
        while kill -0 "$player" 2>/dev/null; do
            # The player starts the game again only after an Alt+F4 reached
            # the main window; each line is of whichever game runs.
            for game in $(pgrep -P "$player" 2>/dev/null); do
                fields=$(awk '/^(VmRSS|Threads|RssAnon|RssFile|RssShmem):/ {printf "%s ", $2}' \
                    "/proc/$game/status" 2>/dev/null) || continue
                read -r rss anon file shmem threads <<<"$fields"
                fds=$(find "/proc/$game/fd" -mindepth 1 -maxdepth 1 2>/dev/null | wc -l)
                [[ -n $threads ]] && echo "$((SECONDS - start)),$game,$rss,$fds,$threads,$anon,$file,$shmem"
            done
            sleep "$sample_every"
        done
    } >"$OSTREL_SOAK_CSV" &
    sampler=$!
    status=0
    wait "$player" || status=$?
    wait "$sampler" || true
    if [[ -n $listener ]]; then
        kill -TERM "$listener"
        wait "$listener" || true
    fi
    exit "$status"
fi

[[ -x $build/tests/e2e/stress/e2e_stress ]] ||
    { echo "soak: build $build first (its targets ostrel2, e2e_stress and ostrel_x11_ready)" >&2; exit 2; }
csv=${csv:-$build/bench/soak.csv}
mkdir -p "$(dirname "$csv")"
work=$(mktemp -d "${TMPDIR:-/tmp}/ostrel-soak.XXXXXX")
pulse_pid=
interpreter_pid=
cleanup() {
    [[ -n $pulse_pid ]] && kill "$pulse_pid" 2>/dev/null && wait "$pulse_pid" 2>/dev/null
    [[ -n $interpreter_pid ]] && wait "$interpreter_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

export QT_QPA_PLATFORM=xcb
export OSTREL_STRESS_SECONDS=$((minutes * 60))
[[ -n $seed ]] && export OSTREL_STRESS_SEED=$seed
# The game's settings (the sound switch among them) start fresh.
export XDG_CONFIG_HOME="$work/config"
program="$build/app/ostrel2"

if ((sound)); then
    mkdir -p "$work/pulse/home" "$work/pulse/runtime"
    HOME="$work/pulse/home" XDG_RUNTIME_DIR="$work/pulse/runtime" XDG_CONFIG_HOME="$work/pulse/home/.config" \
        DBUS_SESSION_BUS_ADDRESS=disabled: DISPLAY= \
        pulseaudio --daemonize=no -n --exit-idle-time=-1 --use-pid-file=no --realtime=no --high-priority=no \
        --disallow-module-loading --log-level=error \
        "--load=module-native-protocol-unix auth-anonymous=1 socket=$work/pulse/socket" \
        "--load=module-null-sink sink_name=soak rate=48000 channels=1" &
    pulse_pid=$!
    for _ in {1..200}; do
        pactl --server="unix:$work/pulse/socket" info >/dev/null 2>&1 && break
        sleep 0.1
    done
    pactl --server="unix:$work/pulse/socket" info >/dev/null || { echo "soak: no sound server" >&2; exit 1; }
    export PULSE_SERVER="unix:$work/pulse/socket" PULSE_SINK=soak
else
    export PULSE_SERVER=unix:/nonexistent/ostrel-soak-is-silent
fi

if [[ -n $heaptrack ]]; then
    command -v heaptrack >/dev/null || { echo "soak: --heaptrack needs Debian's heaptrack" >&2; exit 2; }
    # The preload library, not the heaptrack script: the player must see the
    # game itself as its child, not a shell that waits for it.
    libs="$(dirname "$(readlink -f "$(command -v heaptrack)")")/../lib/heaptrack"
    preload=$(readlink -f "$libs/libheaptrack_preload.so")
    interpret=$(readlink -f "$libs/libexec/heaptrack_interpret")
    mkfifo "$work/heaptrack.fifo"
    "$interpret" <"$work/heaptrack.fifo" | gzip -c >"$heaptrack" &
    interpreter_pid=$!
    cat >"$work/game" <<SCRIPT
#!/bin/sh
LD_PRELOAD=$preload DUMP_HEAPTRACK_OUTPUT=$work/heaptrack.fifo exec "$program" "\$@"
SCRIPT
    chmod +x "$work/game"
    program="$work/game"
fi

export OSTREL_SOAK_INSIDE=1 OSTREL_SOAK_PROGRAM=$program OSTREL_SOAK_CSV=$csv
inner=(bash "${BASH_SOURCE[0]}" --build "$build" --inside)
if ((accessibility)); then
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_RUNTIME_DIR="$work/runtime"
    export OSTREL_SOAK_EVENTS_FILE="$work/accessibility-events"
    mkdir -m 700 "$work/runtime"
    inner=(dbus-run-session -- "${inner[@]}")
else
    export DBUS_SESSION_BUS_ADDRESS=disabled:
fi

echo "soak: $minutes min, sound $( ((sound)) && echo on || echo off)," \
    "accessibility $( ((accessibility)) && echo on || echo off); samples in $csv"
status=0
bash "$root/tests/e2e/x11-session.sh" --ready-tool "$build/tests/e2e/ostrel-x11-ready" -- "${inner[@]}" </dev/null ||
    status=$?
if ((accessibility)); then
    echo "accessibility events heard by the listener: $(cat "$OSTREL_SOAK_EVENTS_FILE" 2>/dev/null || echo none)"
fi

# The figures of the first game only: a relaunch starts from nothing.
awk -F, '
    NR == 1 { next }
    NR == 2 { pid = $2 }
    $2 != pid { relaunched = 1; next }
    { n++; t[n] = $1; rss[n] = $3; fds[n] = $4; threads[n] = $5; anon[n] = $6; shared[n] = $8 }
    END {
        if (n == 0) { print "soak: no samples"; exit }
        last = t[n]
        for (i = 1; i <= n; i++) {
            if (!at10 && t[i] - t[1] >= 600) at10 = i
            if (!from && t[i] >= last - 1800) from = i
            if (!from) continue
            if (i == from || fds[i] < fmin) fmin = fds[i]
            if (fds[i] > fmax) fmax = fds[i]
            if (i == from || threads[i] < tmin) tmin = threads[i]
            if (threads[i] > tmax) tmax = threads[i]
        }
        printf "samples: %d over %d s%s\n", n, last - t[1], relaunched ? " (then the game was started again)" : ""
        printf "RSS: first %d KiB, last %d KiB\n", rss[1], rss[n]
        if (at10) printf "RSS at %d s: %d KiB\n", t[at10], rss[at10]
        printf "RSS growth from %d s to %d s: %d KiB (anonymous %d KiB, shared %d KiB)\n", t[from], last,
               rss[n] - rss[from], anon[n] - anon[from], shared[n] - shared[from]
        # A dialog open at either end adds its window image to that one
        # sample; a least-squares line through every sample shows the trend.
        for (i = from; i <= n; i++) {
            m++; sx += t[i]; sy += rss[i]; sxx += t[i] * t[i]; sxy += t[i] * rss[i]
        }
        if (m > 1)
            printf "RSS trend from %d s to %d s (least squares): %+.0f KiB\n", t[from], last,
                   (m * sxy - sx * sy) / (m * sxx - sx * sx) * (last - t[from])
        printf "from %d s on, fds: %d to %d; threads: %d to %d\n", t[from], fmin, fmax, tmin, tmax
    }' "$csv"
exit "$status"
