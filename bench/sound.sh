#!/usr/bin/env bash
# Builds Ostrel 2 in Release and measures its sound at a private PulseAudio
# and at a private PipeWire, each in a private X session.
#
#   bash bench/sound.sh [BUILD_DIR] [-- ostrel-sound-bench options]
#
# Besides the project's own packages it needs PipeWire, its session manager
# and its PulseAudio server, which the tests do not; it installs them when
# they are missing.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
if (($#)) && [[ $1 != -- ]]; then
    build=$1
    shift
fi
[[ ${1:-} == -- ]] && shift

bash "$root/scripts/ensure-packages.sh"
missing=()
for package in pipewire pipewire-pulse wireplumber pulseaudio-utils; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
if ((${#missing[@]})); then
    apt-get install -y --no-install-recommends "${missing[@]}"
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build "$build" --target ostrel2 ostrel_sound_bench ostrel_x11_ready

export QT_QPA_PLATFORM=xcb
for server in pulseaudio pipewire; do
    bash "$root/tests/e2e/x11-session.sh" --ready-tool "$build/tests/e2e/ostrel-x11-ready" -- \
        "$build/bench/ostrel-sound-bench" --program "$build/app/ostrel2" --server "$server" "$@"
done
