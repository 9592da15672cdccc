#!/usr/bin/env bash
# Builds the device tests and runs them on a virtual X screen twice: without a window manager (a
# classroom kiosk) and with one (openbox). Needs xvfb and openbox.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-device}
for tool in Xvfb openbox; do
  command -v $tool >/dev/null || { echo "device-tests: $tool is missing (apt-get install xvfb openbox)" >&2; exit 2; }
done
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOURSEWARE_DEVICE_TESTS=ON >/dev/null
cmake --build "$build" -j 8 --target device_tests
display=
for n in $(seq 150 199); do
  [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ] || { display=:$n; break; }
done
[ -n "$display" ] || { echo "device-tests: no free display" >&2; exit 1; }
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$! wm=
cleanup() { [ -z "$wm" ] || kill "$wm" 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; wait 2>/dev/null || true; }
trap cleanup EXIT
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X${display#:} ] && break; sleep 0.1; done
export DISPLAY=$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
echo "== no window manager"
"$build/tests/device_tests"
echo "== openbox"
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
"$build/tests/device_tests"
