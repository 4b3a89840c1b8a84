#!/usr/bin/env bash
# Fuzzes the scale list and Scala readers for a while each:
#   run_fuzz.sh <build dir> [seconds per reader, default 5]
# Fails when a fuzzer finds a crash, a read outside the input, undefined behaviour or a
# result that is neither storable rows nor one message; the input that did it is left in
# <build dir>/tests/library/fuzz/. Without clang there are no fuzzers: nothing to do,
# except under CI=true, where that fails.
set -euo pipefail
build=$(cd "${1:?usage: run_fuzz.sh <build dir> [seconds]}" && pwd)
seconds=${2:-5}
here=$(cd "$(dirname "$0")" && pwd)
status=0
for reader in scalelist scala; do
  fuzzer="$build/tests/library/fuzz/fuzz_$reader"
  if [ ! -x "$fuzzer" ]; then
    if [ "${CI:-}" = "true" ]; then
      echo "run_fuzz.sh: error: CI=true and no fuzzer at $fuzzer: clang++ (Debian's clang) is needed to build it" >&2
      status=1
      continue
    fi
    echo "run_fuzz.sh: no fuzzer at $fuzzer (clang not installed?); skipped"
    continue
  fi
  corpus=$(mktemp -d /tmp/gamutor-scalefuzz.XXXXXX)
  cp "$here/fuzz/seeds/$reader"/* "$corpus"/
  echo "--- $reader reader, $seconds s"
  "$fuzzer" "$corpus" -max_total_time="$seconds" -max_len=4096 -malloc_limit_mb=256 \
    -rss_limit_mb=1024 -print_final_stats=1 -artifact_prefix="$build/tests/library/fuzz/$reader-" \
    2>&1 | tail -n 6 || status=${PIPESTATUS[0]}
  rm -rf "$corpus"
done
exit "$status"
