#!/bin/sh
# Sets up, builds and starts Tarvenix from the build's program folder.
set -e
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
exec ./build/program/Tarvenix
