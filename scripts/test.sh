#!/usr/bin/env bash
# Installs missing Debian packages, then builds and runs every test twice:
# in the Release build, and in an AddressSanitizer + UndefinedBehaviorSanitizer build.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/ensure-packages.sh"
jobs="$(nproc)"

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON
cmake --build "$root/build"
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

# The package tests are left out here: they check what ships, and a sanitizer
# build is never shipped. The benchmarks are not tests and are not built.
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON -DOSTREL_SANITIZE=ON \
  -DOSTREL_BUILD_BENCH=OFF
cmake --build "$root/build-sanitize"
LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs" --label-exclude packaging
