#!/usr/bin/env bash
# Runs the soak test for STEPS steps (2000 when not given) with SEED (a new one when not
# given), and on a failure prints the seed and the command that replays it.
#   tests/soak/run.sh [STEPS] [SEED]
# Outside ctest it finds the build in build/ beside the sources.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
steps=${1:-2000}
seed=${2:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
build=${GAMUTOR_BUILD_DIR:-$root/build}
binary=${GAMUTOR_SOAK_BINARY:-$build/tests/soak/soak_test}
export GAMUTOR_PROGRAM_DIR=${GAMUTOR_PROGRAM_DIR:-$build/gamutor}
export GAMUTOR_SOAK_LIBRARY=${GAMUTOR_SOAK_LIBRARY:-$build/seed/GamutorDB97.mdb}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# Never the user's own settings, library or documents: folders of this run's own.
home=$(mktemp -d /tmp/gamutor-soak.XXXXXX)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache
"$binary" "$steps" "$seed"
status=$?
if [ "$status" -ne 0 ]; then
  echo "soak: FAILED with exit status $status; replay with: tests/soak/run.sh $steps $seed" >&2
fi
exit "$status"
