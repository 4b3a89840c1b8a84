#!/usr/bin/env bash
# Fuzzes the WAV reader for a while: run_fuzz.sh <build dir> [seconds, default 25].
# Fails when the fuzzer finds a crash, a read outside the input, undefined behaviour or an
# allocation beyond what the input could supply; the input that did it is left in
# <build dir>/tests/sound/fuzz/. Without clang there is no fuzzer: nothing to do, except
# under CI=true, where that fails.
set -euo pipefail
build=$(cd "${1:?usage: run_fuzz.sh <build dir> [seconds]}" && pwd)
seconds=${2:-25}
here=$(cd "$(dirname "$0")" && pwd)
fuzzer="$build/tests/sound/fuzz/fuzz_wavreader"
if [ ! -x "$fuzzer" ]; then
  if [ "${CI:-}" = "true" ]; then
    echo "run_fuzz.sh: error: CI=true and no fuzzer at $fuzzer: clang++ (Debian's clang) is needed to build it" >&2
    exit 1
  fi
  echo "run_fuzz.sh: no fuzzer at $fuzzer (clang not installed?); skipped"
  exit 0
fi
corpus=$(mktemp -d /tmp/gamutor-wavfuzz.XXXXXX)
trap 'rm -rf "$corpus"' EXIT
cp "$here"/fuzz/seeds/* "$corpus"/
"$fuzzer" "$corpus" -max_total_time="$seconds" -max_len=4096 -malloc_limit_mb=64 \
  -rss_limit_mb=1024 -print_final_stats=1 -artifact_prefix="$build/tests/sound/fuzz/" 2>&1 | tail -n 20
exit "${PIPESTATUS[0]}"
