#!/usr/bin/env bash
# Builds Ostrel 2 in Release and runs its benchmark in a private X session.
#
#   bash bench/run.sh [--sound] [BUILD_DIR] [-- bench options]
#
# BUILD_DIR defaults to build/ in the repository. The figures go to standard
# output and, with the raw lateness of every tile change, to
# BUILD_DIR/bench/lateness.csv. With --sound it runs ostrel-sound-bench
# instead, once at a private PulseAudio and once at a private PipeWire; that
# needs PipeWire, its session manager and its PulseAudio server, which the
# tests do not, so they are installed here when missing.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
sound=0
if [[ ${1:-} == --sound ]]; then
    sound=1
    shift
fi
if (($#)) && [[ $1 != -- ]]; then
    build=$1
    shift
fi
[[ ${1:-} == -- ]] && shift

bash "$root/scripts/ensure-packages.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON >/dev/null
# The program must draw through X, whatever the caller's shell says.
export QT_QPA_PLATFORM=xcb
session=(bash "$root/tests/e2e/x11-session.sh" --ready-tool "$build/tests/e2e/ostrel-x11-ready" --)

if ((sound)); then
    missing=()
    for package in pipewire pipewire-pulse wireplumber pulseaudio-utils; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]} == 0)) || apt-get install -y --no-install-recommends "${missing[@]}"
    cmake --build "$build" --target ostrel2 ostrel_sound_bench ostrel_x11_ready
    for server in pulseaudio pipewire; do
        "${session[@]}" "$build/bench/ostrel-sound-bench" --program "$build/app/ostrel2" --server "$server" "$@"
    done
    exit
fi

cmake --build "$build" --target ostrel2 ostrel_bench ostrel_long_round ostrel_x11_ready \
    ostrel_minimal_window_plain ostrel_minimal_window_pulse
exec "${session[@]}" \
    "$build/bench/ostrel-bench" \
    --program "$build/app/ostrel2" \
    --fixture "$build/bench/ostrel-long-round" \
    --minimal "$build/bench/ostrel-minimal-window-plain" \
    --minimal-pulse "$build/bench/ostrel-minimal-window-pulse" \
    --csv "$build/bench/lateness.csv" \
    "$@"
