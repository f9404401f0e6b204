#!/bin/bash
# Sets up, builds and runs every test (what CI runs). Starts the servers the tests need (a
# PulseAudio server with a null sink) and stops them at the end.
set -e
cd "$(dirname "$0")/.."
./scripts/setup.sh --tests
# A faketime wrapper that was killed leaves its semaphore and shared memory behind, and a
# later wrapper that gets the same process id cannot start: remove those of processes gone.
remove_stale_faketime_locks() {
  for f in /dev/shm/sem.faketime_sem_* /dev/shm/faketime_shm_*; do
    [ -e "$f" ] || continue
    [ -d "/proc/${f##*_}" ] || rm -f "$f"
  done
}
remove_stale_faketime_locks
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
# Sourced with its argument (bash passes it on; a POSIX sh would not).
. ./scripts/pulse.sh start
trap '. ./scripts/pulse.sh stop' EXIT
# The sound tests run against this server: without it they would only be skipped.
if [ -z "$PULSE_SERVER" ] || ! pactl info >/dev/null 2>&1; then
  echo "The test PulseAudio server did not start." >&2
  exit 1
fi
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j4 "$@"
# The unit tests again under the address and undefined-behaviour sanitizers (clang), with
# the fuzz targets replaying their seed corpora (fuzz/corpus); not the tests of the real
# programs. Qt keeps some allocations until exit: leaks are not checked.
CC=clang CXX=clang++ cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVENIX_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$(nproc)"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j4 -E '^(startup|e2e)_' "$@"
