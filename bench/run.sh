#!/usr/bin/env bash
# Builds Ostrel 2 in Release and runs its benchmark in a private X session.
#
#   bash bench/run.sh [BUILD_DIR] [-- ostrel-bench options]
#
# BUILD_DIR defaults to build/ in the repository. The figures go to standard
# output and, with the raw lateness of every tile change, to
# BUILD_DIR/bench/lateness.csv.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
if (($#)) && [[ $1 != -- ]]; then
    build=$1
    shift
fi
[[ ${1:-} == -- ]] && shift

bash "$root/scripts/ensure-packages.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build "$build" --target ostrel2 ostrel_bench ostrel_long_round ostrel_x11_ready \
    ostrel_minimal_window_plain ostrel_minimal_window_pulse

# The program must draw through X, whatever the caller's shell says.
export QT_QPA_PLATFORM=xcb
exec bash "$root/tests/e2e/x11-session.sh" --ready-tool "$build/tests/e2e/ostrel-x11-ready" -- \
    "$build/bench/ostrel-bench" \
    --program "$build/app/ostrel2" \
    --fixture "$build/bench/ostrel-long-round" \
    --minimal "$build/bench/ostrel-minimal-window-plain" \
    --minimal-pulse "$build/bench/ostrel-minimal-window-pulse" \
    --csv "$build/bench/lateness.csv" \
    "$@"
