#!/usr/bin/env bash
# Builds the Debian package gamutor_<version>-<release>_<arch>.deb into build/package/,
# from a build of its own (no tests, no benchmarks) with Debian's compiler flags.
#   scripts/package.sh               the package, Debian revision 1
#   scripts/package.sh --release N   the same sources as revision N (an upgrade of 1)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
release=1
while [ $# -gt 0 ]; do
  case "$1" in
    --release) release=$2; shift 2 ;;
    *) echo "usage: $0 [--release N]" >&2; exit 2 ;;
  esac
done

"$root/scripts/deps.sh" package
out="$root/build/package"
build="$out/build"
mkdir -p "$out"

# Hardening and optimisation as Debian builds its own packages.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CXXFLAGS="$CXXFLAGS $CPPFLAGS" CFLAGS="$CFLAGS $CPPFLAGS"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None \
  -DGAMUTOR_BUILD_TESTS=OFF -DGAMUTOR_BUILD_BENCH=OFF \
  -DGAMUTOR_PACKAGE_RELEASE="$release" >/dev/null
cmake --build "$build" -j "${GAMUTOR_JOBS:-8}"
(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log") || { cat "$out/cpack.log" >&2; exit 1; }
rm -rf "$out/_CPack_Packages"
deb=$(ls -t "$out"/gamutor_*-"$release"_*.deb | head -n 1)
echo "$deb"
