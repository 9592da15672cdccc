#!/usr/bin/env bash
# Builds everything and runs every test twice: a normal build, then one under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh" --test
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
echo "== fuzz build"
# The content parser's libFuzzer target (clang), run briefly over the generated content files; the
# long run is in docs/reliability.md.
CC=clang CXX=clang++ cmake -S "$here" -B "$here/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCOURSEWARE_FUZZ=ON -DCOURSEWARE_BENCH=OFF >/dev/null
cmake --build "$here/build-fuzz" -j "$jobs" --target content_fuzz
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
find "$here/build-test/content" -name '*.json' -print0 | xargs -0 -I{} cp {} "$corpus/"
(cd "$here/build-test/content" && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$here/tests/lsan.supp" \
  "$here/build-fuzz/tests/content_fuzz" -max_total_time=30 -max_len=200000 -rss_limit_mb=4096 \
  -artifact_prefix="$here/build-fuzz/" "$corpus")
