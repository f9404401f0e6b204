#!/bin/bash
# Runs a command the way it runs from a terminal of a desktop session: a live session bus
# in DBUS_SESSION_BUS_ADDRESS on which a sound server of the "desktop" already holds the
# name org.PulseAudio1. The tests' own sound servers must neither be refused by it nor
# show on that bus.
#   tests/desktop_bus.sh ./scripts/test.sh
set -e
[ $# -gt 0 ] || { echo "usage: $0 command [args...]" >&2; exit 2; }
DESKTOP=$(mktemp -d /tmp/tarvenix-desktop.XXXXXX)
cleanup() {
  [ -s "$DESKTOP/pulse.pid" ] && kill "$(cat "$DESKTOP/pulse.pid")" 2>/dev/null
  [ -s "$DESKTOP/bus.pid" ] && kill "$(cat "$DESKTOP/bus.pid")" 2>/dev/null
  rm -rf "$DESKTOP"
}
trap cleanup EXIT
dbus-daemon --session --fork --address="unix:path=$DESKTOP/bus" --print-pid=3 3>"$DESKTOP/bus.pid"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$DESKTOP/bus"
mkdir -p "$DESKTOP/runtime"
XDG_RUNTIME_DIR="$DESKTOP/runtime" PULSE_RUNTIME_PATH="$DESKTOP/runtime/pulse" \
  PULSE_STATE_PATH="$DESKTOP/state" \
  pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no \
  --load="module-native-protocol-unix socket=$DESKTOP/runtime/native auth-anonymous=1" \
  --load="module-null-sink sink_name=desktop_sink" \
  --log-target=file:"$DESKTOP/pulse.log" </dev/null >/dev/null 2>&1 &
echo $! >"$DESKTOP/pulse.pid"

names() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.ListNames
}
i=0
until names | grep -q '"org.PulseAudio1"'; do
  i=$((i + 1))
  if [ $i -gt 100 ]; then
    echo "The desktop's sound server did not take org.PulseAudio1:" >&2
    cat "$DESKTOP/pulse.log" >&2
    exit 1
  fi
  sleep 0.1
done
# Every name that comes onto the bus while the command runs, connections included.
dbus-monitor --session "type='signal',sender='org.freedesktop.DBus',member='NameOwnerChanged'" \
  >"$DESKTOP/monitor.log" 2>/dev/null &
MONITOR=$!
sleep 0.5
echo "A desktop session bus with org.PulseAudio1 taken: $DBUS_SESSION_BUS_ADDRESS"

status=0
"$@" || status=$?

kill $MONITOR 2>/dev/null || true
wait $MONITOR 2>/dev/null || true
# NameOwnerChanged carries (name, old owner, new owner): a name taken has a new owner.
taken=$(awk '/^signal / { owner = /member=NameOwnerChanged/; n = 0; next }
             owner && /^ *string / { n++; v[n] = $2; if (n == 3 && v[3] != "\"\"") print v[1] }' \
          "$DESKTOP/monitor.log")
if [ -n "$taken" ]; then
  echo "The run came onto the desktop's session bus:" >&2
  echo "$taken" >&2
  [ $status -eq 0 ] && status=1
fi
exit $status
