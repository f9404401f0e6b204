#!/bin/bash
# Starts or stops a private PulseAudio server with one null sink, for the tests, on a
# session bus of its own: on a desktop the desktop's sound server holds the bus name
# org.PulseAudio1, which would make ours refuse to start, and the tests' programs would
# register on the desktop's bus.
#   . scripts/pulse.sh start   (exports XDG_RUNTIME_DIR, PULSE_SERVER, DBUS_SESSION_BUS_ADDRESS)
#   . scripts/pulse.sh stop    (gives DBUS_SESSION_BUS_ADDRESS back)
# Source it from bash: a POSIX sh does not hand the argument to a sourced file.
case "$1" in
start)
  PULSE_RUNTIME=$(mktemp -d /tmp/tarvenix-pulse.XXXXXX)
  export PULSE_RUNTIME
  export XDG_RUNTIME_DIR="$PULSE_RUNTIME"
  export PULSE_RUNTIME_PATH="$PULSE_RUNTIME/pulse"
  export PULSE_STATE_PATH="$PULSE_RUNTIME/state"
  export PULSE_SERVER="unix:$PULSE_RUNTIME/pulse/native"
  mkdir -p "$PULSE_RUNTIME_PATH" "$PULSE_STATE_PATH"
  PULSE_OUTER_DBUS=${DBUS_SESSION_BUS_ADDRESS-unset}
  export PULSE_OUTER_DBUS
  dbus-daemon --session --fork --address="unix:path=$PULSE_RUNTIME/bus" \
    --print-pid=3 3>"$PULSE_RUNTIME/bus.pid" || echo "The test D-Bus did not start" >&2
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$PULSE_RUNTIME/bus"
  pulseaudio --daemonize=yes --exit-idle-time=-1 --disallow-exit -n \
    --load="module-native-protocol-unix socket=$PULSE_RUNTIME/pulse/native auth-anonymous=1" \
    --load="module-null-sink sink_name=tarvenix_null" \
    --load="module-always-sink" \
    --log-target=file:"$PULSE_RUNTIME/pulse.log" 2>/dev/null
  i=0
  while ! pactl info >/dev/null 2>&1; do
    i=$((i + 1)); [ $i -gt 50 ] && { echo "PulseAudio did not start" >&2; cat "$PULSE_RUNTIME/pulse.log" >&2; break; }
    sleep 0.1
  done
  pactl set-default-sink tarvenix_null >/dev/null 2>&1 || true
  ;;
stop)
  # Only our own server: the one whose pid file lies in our runtime folder (the server
  # refuses "pactl exit", it runs with --disallow-exit).
  if [ -n "$PULSE_RUNTIME" ] && [ -f "$PULSE_RUNTIME/pulse/pid" ]; then
    kill "$(cat "$PULSE_RUNTIME/pulse/pid")" 2>/dev/null || true
  fi
  if [ -n "$PULSE_RUNTIME" ] && [ -s "$PULSE_RUNTIME/bus.pid" ]; then
    kill "$(cat "$PULSE_RUNTIME/bus.pid")" 2>/dev/null || true
  fi
  case "${PULSE_OUTER_DBUS-unset}" in
  unset) unset DBUS_SESSION_BUS_ADDRESS ;;
  *) export DBUS_SESSION_BUS_ADDRESS="$PULSE_OUTER_DBUS" ;;
  esac
  unset PULSE_OUTER_DBUS
  [ -n "$PULSE_RUNTIME" ] && rm -rf "$PULSE_RUNTIME"
  ;;
esac
