#!/bin/sh
# Sets up, builds and runs every test (what CI runs). Starts the servers the tests need (a
# PulseAudio server with a null sink) and stops them at the end.
set -e
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
. ./scripts/pulse.sh start
trap '. ./scripts/pulse.sh stop' EXIT
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j4 "$@"
