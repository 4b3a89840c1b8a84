#!/usr/bin/env bash
# Builds only the program target, as scripts/run.sh does, in a clean build folder, and
# compares the program folder it lays out with the full build's: the same files and folders.
#   program_target_test.sh SOURCE_DIR FULL_PROGRAM_DIR WORK_DIR
set -euo pipefail
source_dir=$1
full=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
cmake -S "$source_dir" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$work.configure.log" 2>&1 \
  || { tail -n 30 "$work.configure.log" >&2; exit 1; }
cmake --build "$work" --target gamutor_program -j 4 >"$work.build.log" 2>&1 \
  || { tail -n 30 "$work.build.log" >&2; exit 1; }
# The engine's side files of an open library (-wal, -shm, -journal) come and go while a test
# that runs beside this one has the full build's library open: they are no part of the layout.
list() {
  (cd "$1" && find . -mindepth 1 \( -name '*.mdb-wal' -o -name '*.mdb-shm' -o -name '*.mdb-journal' \) -prune \
    -o \( -type d -printf '%P/\n' \) -o -printf '%P\n' | LC_ALL=C sort)
}
if ! diff -u <(list "$full") <(list "$work/gamutor") >"$work.diff"; then
  echo "The program target's folder (+) differs from the full build's (-):" >&2
  cat "$work.diff" >&2
  exit 1
fi
echo "program folder from the program target alone: $(list "$work/gamutor" | wc -l) entries, as the full build's"
rm -rf "$work"
