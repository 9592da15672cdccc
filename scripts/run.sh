#!/usr/bin/env bash
# Builds the courseware and its default content, then starts it full screen.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"
build="$here/build"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCOURSEWARE_BENCH=OFF >/dev/null
cmake --build "$build" --target courseware content
exec "$build/app/courseware" --content "$build/content" "$@"
