#!/usr/bin/env bash
# Installs missing Debian packages, builds a Release build and launches the game.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/ensure-packages.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON
cmake --build "$root/build" --target ostrel2
exec "$root/build/app/ostrel2" "$@"
