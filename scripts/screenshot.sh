#!/usr/bin/env bash
# Makes docs/gamutor.png, the README's picture of the main window: the built program, run
# from a copy of its folder with the default library and settings of its own, on a virtual
# display, as it opens.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/docs/gamutor.png}
"$root/scripts/deps.sh" screenshot
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target gamutor_program >/dev/null

work=$(mktemp -d)
xvfb=
program=
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A copy of the program folder holding the default library as built from the seed, so that
# neither a developer's own library nor their settings show in the picture.
cp -r "$root/build/gamutor" "$work/gamutor"
cp "$root/build/seed/GamutorDB97.mdb" "$work/gamutor/GamutorDB97.mdb"
mkdir -p "$work/home/config" "$work/home/data" "$work/home/cache"

n=95
while [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -S "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
[ -S "/tmp/.X11-unix/X$n" ] || { echo "error: Xvfb did not start" >&2; exit 1; }

export DISPLAY=":$n" HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" \
  XDG_DATA_HOME="$work/home/data" XDG_CACHE_HOME="$work/home/cache" SDL_AUDIODRIVER=dummy
"$work/gamutor/gamutor" >"$work/gamutor.log" 2>&1 &
program=$!

# The window appears once the library is open and the neck laid out; the staff follows on
# its first paint.
window=
for _ in $(seq 100); do
  window=$(xwininfo -root -tree 2>/dev/null | awk '/"Gamutor": \(/ { print $1; exit }')
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "error: no Gamutor window (see $work/gamutor.log)" >&2; exit 1; }
sleep 1
mkdir -p "$(dirname "$out")"
import -window "$window" "$out"
echo "wrote $out"
