#!/usr/bin/env bash
# Builds everything and runs every test twice: a normal build, then one under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
jobs=$(nproc)
run() {
  local build=$1; shift
  cmake -S "$here" -B "$build" -G Ninja "$@" >/dev/null
  cmake --build "$build" -j "$jobs"
  ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 600
}
echo "== normal build"
run "$here/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== sanitizer build"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions="$here/tests/lsan.supp" \
  run "$here/build-asan" -DCMAKE_BUILD_TYPE=Debug -DCOURSEWARE_SANITIZE=ON -DCOURSEWARE_BENCH=OFF
