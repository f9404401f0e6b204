# Shared set-up of the start-up tests: a temporary copy of the build's program folder, a
# home folder of its own, message boxes answered at once (they are logged to stderr).
set -eu

PROGRAM_TITLE="Norvela Okul Zili Programı v4.5"
WORK=$(mktemp -d /tmp/tarvenix-startup.XXXXXX)
PROG="$WORK/program"
cp -a "${TARVENIX_PROGRAM_DIR:?}" "$PROG"
rm -f "$PROG/Tarvenix.lock"
export HOME="$WORK/home"
mkdir -p "$HOME"
export TARVENIX_DIALOGS=auto
export QT_QPA_PLATFORM=offscreen
STARTED_PIDS=""
OWN_PULSE=""

cleanup() {
  for pid in $STARTED_PIDS; do
    kill -CONT "$pid" 2>/dev/null || true
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  if [ -n "$OWN_PULSE" ]; then
    . "$TARVENIX_SOURCE_DIR/scripts/pulse.sh" stop
  fi
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Every file of the program folder with its size, time and content sum; folders by name.
snapshot() {
  (cd "$PROG" && find . -type d | sort && find . -type f -printf '%p %s %T@\n' | sort \
    && find . -type f -exec md5sum {} + | sort -k2)
}

# The message boxes the program showed, as logged on stderr.
message_count() {
  grep -c '^Tarvenix: message ' "$1" || true
}

# Fails unless stderr file $1 holds exactly one message box with caption and text $2
# (carriage returns of the text are logged as line breaks).
expect_only_message() {
  [ "$(message_count "$1")" = 1 ] || { cat "$1" >&2; fail "expected exactly one message box"; }
  python3 - "$1" "$PROGRAM_TITLE" "$2" <<'PY' || { cat "$1" >&2; fail "message text differs"; }
import sys
log = open(sys.argv[1], encoding="utf-8").read()
expected = "Tarvenix: message [%s]: %s\n" % (sys.argv[2], sys.argv[3].replace("\r", "\n"))
sys.exit(0 if expected in log else 1)
PY
}

# Fails unless the two snapshots are the same, showing what changed.
expect_unchanged() {
  [ "$1" = "$2" ] || { diff <(echo "$1") <(echo "$2") >&2; fail "$3"; }
}

# Runs the program to its end (it must end on its own; without a sound server its check
# waits a minute for one); sets STATUS.
run_to_end() {
  STATUS=0
  timeout 90 "$PROG/Tarvenix" >"$WORK/out" 2>"$1" || STATUS=$?
  [ "$STATUS" != 124 ] || { cat "$1" >&2; fail "the program did not end"; }
}

# Starts a PulseAudio server of this test (null sink) unless one answers already; only a
# server started here is stopped at the end.
ensure_pulse() {
  pactl info >/dev/null 2>&1 && return 0
  . "${TARVENIX_SOURCE_DIR:?}/scripts/pulse.sh" start
  OWN_PULSE=1
  pactl info >/dev/null 2>&1 || fail "PulseAudio did not start"
}

# No sound server the program could reach.
no_sound_server() {
  export XDG_RUNTIME_DIR="$WORK/runtime"
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  export PULSE_SERVER="unix:$WORK/no-such-server"
}

SOUND_CARD_TEXT=$(printf '%s\r\r%s\r%s\r\r%s' \
  "DİKKAT! SES KARTINIZLA İLGİLİ BİR PROBLEM TESPİT EDİLDİ..." \
  "1-Ses kartınız yüklü olmaya bilir." \
  "2-Ses kartınızın jakı takılı olmayabilir veya yanlış bir yuvaya takılmış olabilir." \
  "Yukarıdaki kontrolleri yaptıktan sonra programı yeniden çalıştırın.")
ALREADY_RUNNING_TEXT=$(printf '%s\r' \
  "N o r v e l a  O k u l  Z i l i  P r o g r a m ı  Z a t e n  Ç a l ı ş ı y o r ....")
