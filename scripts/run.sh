#!/bin/sh
# Sets up, builds and installs Tarvenix into the school's program folder (~/Tarvenix/, or
# TARVENIX_HOME), then starts it from there. The install never replaces the settings,
# timetables, lists, backups or melodies already in that folder.
set -e
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
cmake --install build
exec "${TARVENIX_HOME:-$HOME/Tarvenix}/Tarvenix"
