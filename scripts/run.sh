#!/bin/sh
# Sets up, builds and installs Tarvenix into the school's program folder (~/Tarvenix/, or
# TARVENIX_HOME), then starts the installed program the way the applications menu does:
# in a session of its own, without the terminal, its output in a log file. It runs on when
# the terminal closes. The install never replaces the settings, timetables, lists, backups
# or melodies already in that folder. When a copy of that folder already runs, the new
# programs are installed beside it and start at its next start.
#   ./scripts/run.sh              set up, build, install and start
#   ./scripts/run.sh --no-build   install and start what the build folder holds already
# The build folder is build/ (TARVENIX_BUILD_DIR names another).
set -e
cd "$(dirname "$0")/.."
build=${TARVENIX_BUILD_DIR:-build}
case "$1" in
"")
  ./scripts/setup.sh
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j"$(nproc)"
  ;;
--no-build) ;;
*) echo "usage: $0 [--no-build]" >&2; exit 2 ;;
esac

# The pid of a Tarvenix that runs from folder $1 (a replaced program file shows as
# "(deleted)"); nothing when none runs.
running_copy() {
  for exe in /proc/[0-9]*/exe; do
    target=$(readlink "$exe" 2>/dev/null) || continue
    case "$target" in
    "$1/Tarvenix" | "$1/Tarvenix (deleted)")
      pid=${exe#/proc/}
      echo "${pid%/exe}"
      return 0
      ;;
    esac
  done
}

installed=$(cmake --install "$build") || { echo "$installed"; exit 1; }
echo "$installed"
home=$(echo "$installed" | sed -n 's/^-- Program folder: //p' | tail -1)
[ -n "$home" ] || { echo "Kurulan program klasörü bulunamadı." >&2; exit 1; }
home=$(realpath "$home")
echo "Tarvenix kuruldu: $home"

pid=$(running_copy "$home")
if [ -n "$pid" ]; then
  echo "Tarvenix bu klasörden zaten çalışıyor (süreç $pid); yeni sürüm programın bir sonraki başlatılışında çalışır."
  exit 0
fi

state=${XDG_STATE_HOME:-$HOME/.local/state}/tarvenix
mkdir -p "$state"
log="$state/Tarvenix.log"
[ ! -f "$log" ] || mv -f "$log" "$log.1"
cd "$home"
setsid "$home/Tarvenix" </dev/null >"$log" 2>&1 &
started=$!

# A start that fails (no display, a missing library) ends within a moment. (A script's
# background command leads no process group, so setsid runs it without a fork.)
i=0
while [ $i -lt 30 ] && readlink "/proc/$started/exe" >/dev/null 2>&1; do
  sleep 0.1
  i=$((i + 1))
done
pid=$(running_copy "$home")
if [ -z "$pid" ]; then
  echo "Tarvenix başlatılamadı. Programın çıktısı ($log):" >&2
  cat "$log" >&2
  exit 1
fi
echo "Tarvenix başlatıldı (süreç $pid). Terminalden bağımsız çalışır: terminal kapatılınca da çalışmaya devam eder."
echo "Programın çıktısı: $log"
