#!/bin/bash
# Fuzzes each reader for a given time: ./fuzz/run_fuzzers.sh SECONDS [TARGET...]
# Builds the sanitizer build (build-asan) when needed. New inputs go to a work folder
# (FUZZ_WORK, default build-asan/fuzz-work/<target>), seeded by fuzz/corpus/<target>;
# a finding is kept there as crash-*/leak-*/timeout-* and ends the run with status 1.
# FUZZ_JOBS targets run at a time (default 2), at a low priority.
set -eu
cd "$(dirname "$0")/.."
seconds=${1:?usage: $0 SECONDS [TARGET...]}
shift
BUILD=${FUZZ_BUILD:-build-asan}
WORKDIR=${FUZZ_WORK:-$BUILD/fuzz-work}
JOBS=${FUZZ_JOBS:-2}
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVENIX_SANITIZE=ON >/dev/null
fi
cmake --build "$BUILD" -j"${FUZZ_BUILD_JOBS:-6}" --target fuzzers >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

run_one() {
  local name=$1 work="$WORKDIR/$1"
  mkdir -p "$work/corpus" "$work/artifacts"
  # Qt's own allocations live until exit: only the readers' leaks would matter, and they
  # have none that outlive an input; leak checks stay on.
  if nice -n 10 "$BUILD/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=65536 -print_final_stats=1 -artifact_prefix="$work/artifacts/" \
      "$work/corpus" "fuzz/corpus/$name" >"$work/log" 2>&1; then
    echo "$name: $(grep -E '^#[0-9]+.*(DONE|pulse|NEW|REDUCE)' "$work/log" | tail -1 | sed 's/^#\([0-9]*\)\s*[A-Z]*\s*/runs \1 /')"
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$work/log" | tr '\n' ' '
    echo
  else
    echo "$name: FINDING (see $work/log and $work/artifacts/)"
    return 1
  fi
}

status=0
pids=()
for name in "${targets[@]}"; do
  run_one "$name" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$JOBS" ]; then
    wait "${pids[0]}" || status=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
