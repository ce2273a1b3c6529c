#!/usr/bin/env bash
# Installs missing Debian packages, builds a Release build in build/ and makes
# the Debian package from it; prints the package's path.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/ensure-packages.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON
cmake --build "$root/build"
out="$root/build/packages"
rm -rf "$out"
cpack --config "$root/build/CPackConfig.cmake" -B "$out"
deb=("$out"/*.deb)
echo "${deb[0]}"
