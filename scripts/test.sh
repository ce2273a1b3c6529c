#!/usr/bin/env bash
# Installs missing Debian packages, then builds and runs every test twice:
# in the Release build, and in an AddressSanitizer + UndefinedBehaviorSanitizer build.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/ensure-packages.sh"
jobs="$(nproc)"
# Most tests wait on real timers and X rather than compute: run twice as many as there are cores.
test_jobs=$((jobs * 2))

# CI builds with warnings as errors, so a new warning fails the change that
# brings it. It links with gold, from binutils, which links a Qt test program
# in a fifth of the default linker's time; the package keeps the default one.
configure=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON -DOSTREL_WERROR=ON -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=gold)
cmake -S "$root" -B "$root/build" "${configure[@]}"
cmake --build "$root/build"
# The package test is a build of its own: it runs beside the sanitizer build,
# work of the same kind, rather than beside the tests that wait on timers.
# The soak (e2e.stress) is run by hand, for as long as is wanted (tests/e2e/README.md).
ctest --test-dir "$root/build" --output-on-failure -j "$test_jobs" -LE '^(package-build|soak)$'
package_log="$root/build/package-build-test.log"
ctest --test-dir "$root/build" --output-on-failure -L '^package-build$' >"$package_log" 2>&1 &
package_test=$!
# Should a step below fail first, the package test ends with the script.
trap 'kill "$package_test" 2>/dev/null || true' EXIT

# The sanitizer build leaves out the package tests (a sanitizer build is never
# shipped), the developer tools, the end-to-end tests with the X harness's
# self-tests, and the benchmarks (they are not tests). The end-to-end tests of
# the game run from the Release build once more, against the sanitizer
# build's game.
cmake -S "$root" -B "$root/build-sanitize" "${configure[@]}" -DOSTREL_SANITIZE=ON -DOSTREL_BUILD_BENCH=OFF -DOSTREL_BUILD_TOOLS=OFF
build_status=0
cmake --build "$root/build-sanitize" || build_status=$?
package_status=0
wait "$package_test" || package_status=$?
trap - EXIT
cat "$package_log"
((build_status == 0)) || exit "$build_status"
((package_status == 0)) || exit "$package_status"
# The runtime's own record of dynamic TLS blocks guesses their size from a
# header that this C library no longer writes; with a block at the start of
# a heap page it reads the allocator's chunk header instead and the leak
# check at exit crashes. Those blocks come from malloc called by the dynamic
# linker, which the check already counts as reachable, so nothing is lost.
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$test_jobs"
# The screen reader's games (label orca) are left out here: they last over two
# minutes of real speech each, and the sanitized game's accessibility paths are
# taken by e2e.atspi and, in process, by the scenarios.
OSTREL_PROGRAM_UNDER_TEST="$root/build-sanitize/app/ostrel2" \
  ctest --test-dir "$root/build" --output-on-failure -j "$test_jobs" -L '^program$' -LE '^(soak|orca)$'
