#!/usr/bin/env bash
# Installs what is missing, builds Gamutor and starts it from its program folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" run
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Only the program and what its folder needs (samples, library, help), not the tests.
cmake --build "$root/build" --target gamutor_program
program="$root/build/gamutor/gamutor"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi
# No display: start a virtual one so the program still runs (close it with Ctrl+C).
n=90
while [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -S "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
echo "No display found: Gamutor runs on the virtual display :$n (Ctrl+C ends it)."
DISPLAY=":$n" "$program"
