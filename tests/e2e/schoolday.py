"""A school day around the real Tarvenix, watched from outside.

Used by the end-to-end test (tests/e2e/test_school_day) and the benchmark
(bench/bench_scheduler). Needs root (unshare, mount), faketime, socat, pulseaudio,
pulseaudio-utils; Python's standard library only.

The pieces, each usable on its own:
  PulseServer   a private PulseAudio server with one null sink
  Recorder      parec on the null sink's monitor, samples with their wall-clock times
  BoardLine     a socat pseudo-terminal pair; the board's end read with timestamps
  settings_text the settings file "Ayarlar.vmq" in the program's own layout
  ProgramRun    the program in a temporary copy of its folder, under faketime, inside a
                private mount namespace where the chosen /dev/ttyS... is the pty
  analysis      sound segments, their tones (Goertzel) and the board's commands
"""

import array
import datetime
import math
import os
import shutil
import signal
import sys
import subprocess
import tempfile
import threading
import time

SINK = "tarvenix_null"
RATE = 16000  # recording rate (mono); the bell tones lie far below its Nyquist limit

# The program's own generated sounds (data/make_bell_sounds.sh): file -> fundamental.
SOUND_TONES = {
    "ogrenci_giris_zili.wav": 660,
    "ogretmen_giris_zili.wav": 880,
    "cikis_zili.wav": 1100,
    "istiklal_marsi.wav": 523,
    "saygi_durusu.wav": 392,
    "alarm.wav": 1320,
    "ogrenci_anonsu.wav": 740,
    "ogretmen_anonsu.wav": 988,
    "kitap_okuma_anonsu.wav": 587,
}


def log(*parts):
    print("[school-day %s]" % time.strftime("%H:%M:%S"), *parts, flush=True)


def kill_group(proc, timeout=5.0):
    """Ends a process started with start_new_session=True together with its group."""
    if proc is None:
        return
    if proc.poll() is None:
        for sig in (signal.SIGTERM, signal.SIGKILL):
            try:
                os.killpg(proc.pid, sig)
            except ProcessLookupError:
                break
            try:
                proc.wait(timeout)
                break
            except subprocess.TimeoutExpired:
                continue
    else:
        # The leader is gone; members of its group may still run.
        try:
            os.killpg(proc.pid, signal.SIGKILL)
        except (ProcessLookupError, PermissionError):
            pass


# ---------------------------------------------------------------------------------------
# A private D-Bus and PulseAudio


class PrivateBus:
    """A dbus-daemon of the test's own (the session bus configuration), so that nothing a
    test starts registers on a desktop's bus, nor meets the names registered there."""

    def __init__(self):
        self.proc = None
        self.address = None

    def start(self):
        self.proc = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                     stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, start_new_session=True, text=True)
        self.address = self.proc.stdout.readline().strip()
        if not self.address:
            kill_group(self.proc)
            raise RuntimeError("dbus-daemon gave no address")
        return self

    def stop(self):
        kill_group(self.proc)
        self.proc = None


class PulseServer:
    """A private PulseAudio server (own runtime folder, socket and session bus) with a null
    sink. Its clients get the same bus: a desktop's sound server on the desktop's bus
    neither refuses it its D-Bus name nor answers in its place."""

    def __init__(self, root):
        self.root = os.path.join(root, "pulse")
        os.makedirs(os.path.join(self.root, "runtime"), exist_ok=True)
        os.makedirs(os.path.join(self.root, "state"), exist_ok=True)
        os.chmod(self.root, 0o700)  # it is the clients' XDG_RUNTIME_DIR too
        self.socket = os.path.join(self.root, "runtime", "native")
        self.env = {
            "PULSE_SERVER": "unix:" + self.socket,
            "PULSE_RUNTIME_PATH": os.path.join(self.root, "runtime"),
            "PULSE_STATE_PATH": os.path.join(self.root, "state"),
            "XDG_RUNTIME_DIR": self.root,
        }
        self.proc = None
        self.bus = None

    def client_env(self, base=None):
        env = dict(os.environ if base is None else base)
        env.update(self.env)
        env.pop("PULSE_SINK", None)
        return env

    def start(self):
        self.bus = PrivateBus().start()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.bus.address
        env = self.client_env()
        self.proc = subprocess.Popen(
            ["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
             "-n", "--use-pid-file=no", "--system=no",
             "--load=module-native-protocol-unix socket=%s auth-anonymous=1" % self.socket,
             "--load=module-null-sink sink_name=%s rate=%d" % (SINK, 48000),
             "--load=module-always-sink",
             "--log-target=file:" + os.path.join(self.root, "pulse.log")],
            env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, start_new_session=True)
        deadline = time.monotonic() + 15
        while time.monotonic() < deadline:
            if self.proc.poll() is not None:
                raise RuntimeError("PulseAudio ended at start:\n" + self.log_text())
            if subprocess.run(["pactl", "info"], env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0:
                subprocess.run(["pactl", "set-default-sink", SINK], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                return self
            time.sleep(0.1)
        raise RuntimeError("PulseAudio did not answer:\n" + self.log_text())

    def log_text(self):
        try:
            with open(os.path.join(self.root, "pulse.log"), errors="replace") as f:
                return f.read()[-4000:]
        except OSError:
            return ""

    def stop(self):
        kill_group(self.proc)
        self.proc = None
        if self.bus is not None:
            self.bus.stop()
            self.bus = None


class Recorder:
    """parec on the null sink's monitor: signed 16-bit mono samples at RATE.

    Every chunk that arrives is timed; the wall-clock time of sample 0 is taken as the
    smallest of (arrival time - duration of all samples so far), the chunk that came with
    the least delay."""

    def __init__(self, pulse):
        self.pulse = pulse
        self.proc = None
        self.data = bytearray()
        self.start_estimate = None
        self.lock = threading.Lock()
        self.thread = None

    def start(self):
        self.proc = subprocess.Popen(
            ["parec", "--device=%s.monitor" % SINK, "--raw", "--format=s16le",
             "--rate=%d" % RATE, "--channels=1", "--latency-msec=10"],
            env=self.pulse.client_env(), stdin=subprocess.DEVNULL,
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, start_new_session=True,
            bufsize=0)
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            with self.lock:
                if len(self.data) >= RATE:  # half a second of samples: the stream runs
                    return self
            if self.proc.poll() is not None:
                raise RuntimeError("parec ended at start")
            time.sleep(0.05)
        raise RuntimeError("parec delivered no samples")

    def _read(self):
        out = self.proc.stdout
        while True:
            chunk = out.read(4096)
            now = time.time()
            if not chunk:
                return
            with self.lock:
                self.data += chunk
                origin = now - (len(self.data) // 2) / RATE
                if self.start_estimate is None or origin < self.start_estimate:
                    self.start_estimate = origin

    def stop(self):
        kill_group(self.proc)
        if self.thread:
            self.thread.join(5)

    def samples(self):
        with self.lock:
            raw = bytes(self.data[: len(self.data) // 2 * 2])
            origin = self.start_estimate
        pcm = array.array("h")
        pcm.frombytes(raw)
        return pcm, origin


# ---------------------------------------------------------------------------------------
# The power board's serial line


class BoardLine:
    """A socat pseudo-terminal pair. The program's end is bind-mounted onto /dev/ttyS...;
    the board's end is read here, every chunk with its wall-clock time."""

    def __init__(self, root):
        self.root = root
        self.prog_link = os.path.join(root, "pty-program")
        self.board_link = os.path.join(root, "pty-board")
        self.proc = None
        self.board_fd = None
        self.hold_fd = None
        self.chunks = []  # (wall time, bytes)
        self.lock = threading.Lock()
        self.thread = None
        self.running = False

    def start(self):
        self.proc = subprocess.Popen(
            ["socat", "PTY,raw,echo=0,link=" + self.prog_link,
             "PTY,raw,echo=0,link=" + self.board_link],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        deadline = time.monotonic() + 10
        while not (os.path.exists(self.prog_link) and os.path.exists(self.board_link)):
            if time.monotonic() > deadline or self.proc.poll() is not None:
                raise RuntimeError("socat made no pty pair")
            time.sleep(0.02)
        # Keep one descriptor on the program's end: when the program closes its port, the
        # pty then stays alive and socat does not end.
        self.hold_fd = os.open(self.prog_link, os.O_RDWR | os.O_NOCTTY | os.O_NONBLOCK)
        self.board_fd = os.open(self.board_link, os.O_RDONLY | os.O_NOCTTY)
        self.running = True
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()
        return self

    def program_pty(self):
        """The real device path of the program's end (/dev/pts/N)."""
        return os.path.realpath(self.prog_link)

    def _read(self):
        import select
        while self.running:
            try:
                ready, _, _ = select.select([self.board_fd], [], [], 0.2)
            except (OSError, ValueError):
                return
            if not ready:
                continue
            try:
                chunk = os.read(self.board_fd, 4096)
            except OSError:
                return
            now = time.time()
            if chunk:
                with self.lock:
                    self.chunks.append((now, chunk))

    def received(self):
        with self.lock:
            return list(self.chunks)

    def stop(self):
        self.running = False
        if self.thread:
            self.thread.join(2)
        for fd in (self.board_fd, self.hold_fd):
            if fd is not None:
                try:
                    os.close(fd)
                except OSError:
                    pass
        self.board_fd = self.hold_fd = None
        kill_group(self.proc)


def board_commands(chunks):
    """Splits the board's byte stream into its commands: [(wall time, text)] and the bytes
    that were no command. A command's time is that of the chunk that completed it."""
    known = (b"PORT-KAPAT", b"PORT-AC")
    stream = b""
    times = []
    for t, chunk in chunks:
        stream += chunk
        times += [t] * len(chunk)
    commands, stray, i = [], [], 0
    while i < len(stream):
        for word in known:
            if stream.startswith(word, i):
                commands.append((times[i + len(word) - 1], word.decode()))
                i += len(word)
                break
        else:
            stray.append((times[i], stream[i:i + 1]))
            i += 1
    return commands, stray


# ---------------------------------------------------------------------------------------
# The settings file in the program's own layout (187 fixed lines, then the music list)

HEADERS = {
    0: "0.  M E L O D İ   A Y A R LA R I  ",
    1: "1. [ 3:OGRZİLİ, 4:OGRT, 5:CİKİS, 6: TOPLANMA 7: IST MAR, 8: SAYGI DUR, 9: ANDIMIZ, 10: ALARM, 11: OGR ANONSU ]",
    2: "2. [12: OGRT ANONSU, 13: KİTAP ANONSU, 14: BİL. KAP. SAATİ ]",
    6: "TOPLANMA ZİLİ VARDI. İPTAL EDİLDİ...",
    9: "ANDIMIZ VARDI. İPTAL EDİLDİ...",
    20: "20. <------ M E L O D İ L E R İ N  Ç A L M A  S Ü R E L E R İ ------>",
    21: "21.[ 23:OGRZİLİ, 24:OGRT, 25:CİKİS, 26: TOPLANMA 27: SAYGI DUR, 28: ANDIMIZ, 29: ALARM, 30: OGR ANONSU",
    22: "22.[ 31: OGRT ANONSU, 32: KİTAP ANONSU, 33: BİL. KAP. SAATİ",
    26: "10",
    29: "10",
    40: "40. <------ M E L O D İ L E R İ N   S E S   Ş İ D D E T L E R İ  ------>",
    41: "41.[ 43: OGRZİLİ, 44:OGRT, 45:CİKİS, 46: TOPLANMA 47: IST MAR, 48: SAYGI DUR, 49: ANDIMIZ, 50: ALARM, 51: OGR ANONSU",
    42: "42.[ 52: OGRT ANONSU, 53: KİTAP ANONSU, 54: BİL. KAP. SAATİ",
    46: "10",
    49: "10",
    60: "60. <------ M E L O D İ L E R İ N   O N A Y   K U T U L A R I  ------>",
    61: "61. [ 63:OGRZİLİ, 64:İST MAR, 65:OGRT ANONSU, 66: OGR ANONSU, 67: KİTAP OKU ANONSU, 68: BİL. KAPAT",
    62: "62. [ 69: BİL OTO KAPAT, 70: BİL. CUMARTESİ KAP., 71: BİL.PAZAR.KAP,72: KİTAP OKUMA SAATLERİ LİSTESİ",
    77: "77. G E N E L    A Y A R L A R",
    78: "78. ---------------------------------------------------------",
    79: "79. [ 80:ÇIKIŞ ZİLİNDEN KAÇ SANİYE SONRA MÜZİK YAYINI BAŞLAYACAK. 81:COM1 E DEĞER GÖNDER ]",
    83: "83.[ 84: MÜZİK ÇALINACAK TENEFFÜS LİSTESİ ]",
    88: "88.G E N E L  A Y A R L A R  O N A Y  K U T U L A R I:",
    89: "89.[91:ZGOREV DEV DIŞI, 92 ZİL DEV DIŞI, 93: OTO.ÇALIŞ 94:TENFF.MÜZİK CAL, 95:SESSİZ]",
    90: "90.[96-LPT_KONT, 97:SES SİFİLRLA, 98:COM1_KONT, 99:COM2_KONT, 100:ZİL BİLDİRİMLERİ]",
    104: "104.[ Z A M A N L A N M I Ş   G Ö R E V L E R   L İ S T E S İ ]",
    105: "105.[ 106-156 KADAR ZAMANLANMIŞ GÖREVLER LİSTESİ ]",
    160: "160.[ 161: ÖĞTRENCİ ÖĞTR ZİLİNDEN NR KADAR ÖNCE CAL. ]",
    162: "162. Z A M A N    T A B L OS U ",
    163: "163. [ 164-170 ZAMAN TABLOSU. PAZARTESİ,SALI,ÇARŞAMBA... ]",
    176: "176. M Ü Z İ K   L İ S T E S İ   A Y A R L A R I  Y Ü K L E N İ Y O R ",
    177: "177. [ 178 MÜZİK SES SEVİYESİ, 179: MÜZİĞİ SIRALI ÇAL, 180: MÜZİĞİ KARIŞIK ÇAL ]",
    186: "186. M Ü Z İ K   L İ S T E S İ ",
}
FILLERS = list(range(15, 20)) + list(range(34, 40)) + list(range(54, 60)) + \
    list(range(73, 77)) + [85, 86, 87, 103] + list(range(171, 176)) + list(range(181, 186))
SATIR_FILLERS = [157, 158, 159]

# Value lines of the bell kinds: (path line, duration line, volume line, sound file).
BELL_KIND_LINES = {
    "student": (3, 23, 43, "ogrenci_giris_zili.wav"),
    "teacher": (4, 24, 44, "ogretmen_giris_zili.wav"),
    "exit": (5, 25, 45, "cikis_zili.wav"),
    "anthem": (7, 27, 47, "istiklal_marsi.wav"),
    "silence": (8, 28, 48, "saygi_durusu.wav"),
    "alarm": (10, 30, 50, "alarm.wav"),
    "student_announcement": (11, 31, 51, "ogrenci_anonsu.wav"),
    "teacher_announcement": (12, 32, 52, "ogretmen_anonsu.wav"),
    "reading_announcement": (13, 33, 53, "kitap_okuma_anonsu.wav"),
}


def settings_lines(program_dir, weekday, lessons, lead_sec, bell_sec, board_port,
                   volume=65535, shutdown_time="22:00"):
    """The lines of "Ayarlar.vmq": every bell sound from the program folder's Muzik/ with
    the play time bell_sec and the volume given, the student entry bell on, announcements,
    music, tasks and shutdown off, the USB power board on board_port, the student bell lead
    lead_sec, and lessons ("HH:MM-HH:MM", ...) in the columns 1.. of weekday (1 = Monday)."""
    lines = [None] * 187
    for n, text in HEADERS.items():
        lines[n] = text
    for n in FILLERS:
        lines[n] = "%d." % n
    for n in SATIR_FILLERS:
        lines[n] = "%d.SATIR" % n
    muzik = os.path.join(program_dir, "Muzik")
    for path_line, dur_line, vol_line, sound in BELL_KIND_LINES.values():
        lines[path_line] = os.path.join(muzik, sound)
        lines[dur_line] = str(bell_sec)
        lines[vol_line] = str(volume)
    lines[14] = shutdown_time
    # Enable boxes: student bell on; anthem box, announcements, shutdown options off.
    for n, value in zip(range(63, 72), "EHHHHHHHH"):
        lines[n] = value
    lines[72] = "H§" * 14
    lines[80] = "10000"
    lines[81] = "0"
    lines[82] = "H"
    lines[84] = "H§" * 40
    for n in range(91, 101):  # tasks, beep, autostart, music, silent, LPT1, reset, COM1/2, notes
        lines[n] = "H"
    lines[101] = "E"          # the USB power board
    lines[102] = board_port
    for n in range(106, 157):
        lines[n] = "§" * 7
    lines[161] = str(lead_sec)
    for day in range(1, 8):
        cells = [""] * 41
        if day == weekday:
            for i, lesson in enumerate(lessons):
                cells[i] = lesson
        lines[163 + day] = "".join(cell + "§" for cell in cells)
    lines[178] = "0"
    lines[179] = "E"
    lines[180] = "H"
    assert all(line is not None for line in lines)
    return lines


def encode_settings(lines):
    """The file's bytes: Windows-1254, every line ended by CR LF."""
    return "".join(line + "\r\n" for line in lines).encode("cp1254")


def decode_settings(data):
    """The lines of a settings file (byte-order marks as the reader knows them)."""
    if data.startswith(b"\xef\xbb\xbf"):
        text = data[3:].decode("utf-8")
    elif data.startswith(b"\xff\xfe"):
        text = data[2:].decode("utf-16-le")
    elif data.startswith(b"\xfe\xff"):
        text = data[2:].decode("utf-16-be")
    else:
        text = data.decode("cp1254")
    return text


# ---------------------------------------------------------------------------------------
# The program


def find_program_dir():
    """The build's program folder: TARVENIX_PROGRAM_DIR, else TARVENIX_BUILD_DIR/program,
    else build/program of this checkout."""
    for candidate in (os.environ.get("TARVENIX_PROGRAM_DIR"),
                      os.path.join(os.environ["TARVENIX_BUILD_DIR"], "program")
                      if os.environ.get("TARVENIX_BUILD_DIR") else None,
                      os.path.join(os.path.dirname(__file__), "..", "..", "build", "program")):
        if candidate and os.path.isfile(os.path.join(candidate, "Tarvenix")):
            return os.path.abspath(candidate)
    raise RuntimeError("no built program folder (TARVENIX_PROGRAM_DIR / TARVENIX_BUILD_DIR)")


def serial_device_for_board():
    """The /dev/ttySn to bind the pty onto, with its port name "COM(n+1)". Any existing
    ttyS device will do (the bind mount lives in the program's own mount namespace); an
    override: TARVENIX_E2E_TTY=N."""
    wanted = os.environ.get("TARVENIX_E2E_TTY")
    if wanted is not None:
        n = int(wanted)
    else:
        present = sorted(int(name[4:]) for name in os.listdir("/dev")
                         if name.startswith("ttyS") and name[4:].isdigit())
        n = present[0] if present else 0
    return "/dev/ttyS%d" % n, "COM%d" % (n + 1)


# Inside the private mount namespace: make the board's pty appear as the chosen ttyS
# device (when /dev has no such node, a private copy of /dev is mounted first, with the
# real /dev/pts, /dev/shm and /dev/mqueue bound in), give the namespace its own serial
# lock folders, write the real time of the exec, and start the program under faketime.
NAMESPACE_SCRIPT = r'''
set -e
pty="$1"; dev="$2"; stamp="$3"; shift 3
mount --make-rprivate / 2>/dev/null || true
if [ ! -e "$dev" ]; then
  private="$(dirname "$stamp")/dev"
  mkdir -p "$private"
  mount -t tmpfs -o mode=755 tmpfs "$private"
  cp -a /dev/. "$private"/ 2>/dev/null || true
  for sub in pts shm mqueue; do
    if [ -d "/dev/$sub" ]; then mkdir -p "$private/$sub"; mount --rbind "/dev/$sub" "$private/$sub"; fi
  done
  : > "$private/$(basename "$dev")"
  mount --rbind "$private" /dev
fi
mount --bind "$pty" "$dev"
# Serial lock files (LCK..ttySn) of this namespace only: runs side by side each have
# their own port of the same name.
for lockdir in /run/lock /var/lock; do
  if [ -d "$lockdir" ]; then mount -t tmpfs -o mode=1777 tmpfs "$lockdir"; fi
done
date +%s.%N > "$stamp"
exec "$@"
'''


# How long a start may take until the program's own process shows (faketime's wrapper
# forks it): generous, for a loaded machine.
FOUND_WITHIN_SEC = 30.0


def process_in_group(pgid, comm):
    """The pid of a process named comm in the process group pgid, or None."""
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                stat = f.read()
        except OSError:
            continue
        name = stat[stat.index("(") + 1: stat.rindex(")")]
        fields = stat[stat.rindex(")") + 2:].split()
        if name == comm and int(fields[2]) == pgid:
            return int(entry)
    return None


def process_runs(pid):
    """True while the process exists and is neither a zombie nor dead."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            state = f.read().rsplit(")", 1)[1].split()[0]
        return state not in ("Z", "X")
    except (OSError, IndexError):
        return False


def wait_for_program(wrapper, find_pid, until, found_within=FOUND_WITHIN_SEC, poll=0.25):
    """Waits while a program started through a wrapper (a Popen; faketime forks the
    program) runs, up to the wall-clock time `until`.

    The program counts as ended only when both it and its wrapper are gone: until its
    process first shows, it is still starting. When it has not shown within `found_within`
    seconds while the wrapper still runs, RuntimeError is raised. Returns the wall-clock
    time it was seen ended, or None when it still ran at `until`."""
    found_by = time.monotonic() + found_within
    found = False
    while True:
        pid = find_pid()
        running = pid is not None and process_runs(pid)
        found = found or running
        if not running and wrapper.poll() is not None:
            return time.time()
        if not found and time.monotonic() >= found_by:
            raise RuntimeError("the program's process did not show within %.0f s" % found_within)
        left = until - time.time()
        if left <= 0:
            return None
        time.sleep(min(poll, left))


class ProgramRun:
    """The real Tarvenix in a temporary copy of the program folder."""

    def __init__(self, root, source_program_dir, home=None):
        self.root = root
        os.makedirs(root, exist_ok=True)
        self.program_dir = os.path.join(root, "program")
        shutil.copytree(source_program_dir, self.program_dir, symlinks=True)
        # No lock of a running copy, and no developer marker (it would move the program
        # folder to ~/vordana/).
        for name in os.listdir(self.program_dir):
            if name.lower().endswith(".lock") or name.lower() == "kod_yazim.modu":
                os.remove(os.path.join(self.program_dir, name))
        self.home = home or os.path.join(root, "home")
        os.makedirs(self.home, exist_ok=True)
        self.proc = None
        self.stderr_path = os.path.join(root, "tarvenix.stderr")
        self.stamp_path = os.path.join(root, "exec.stamp")
        self.offset = None  # fake time - real time, seconds
        self.exec_real = None

    @property
    def settings_path(self):
        return os.path.join(self.program_dir, "Ayarlar.vmq")

    def write_settings(self, data):
        with open(self.settings_path, "wb") as f:
            f.write(data)

    def start(self, fake_start, pulse, pty, device, extra_env=None, display=None):
        """Starts the program so that its clock reads fake_start (a naive UTC datetime) at
        the moment of its exec; its clock then runs at normal speed."""
        env = pulse.client_env()
        env.update({
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "TZ": "UTC",
            "LC_ALL": "C.UTF-8",
            "TARVENIX_DIALOGS": "auto",
            "TARVENIX_PROGRAM_DIR": self.program_dir,
            "FAKETIME_DONT_FAKE_MONOTONIC": "1",
            "FAKETIME_NO_CACHE": "1",
        })
        if display:
            env["DISPLAY"] = display
            env["QT_QPA_PLATFORM"] = "xcb"
        else:
            env["QT_QPA_PLATFORM"] = "offscreen"
            env.pop("DISPLAY", None)
        env.update(extra_env or {})
        fake_epoch = fake_start.replace(tzinfo=datetime.timezone.utc).timestamp()
        # The fake clock is the real one plus a fixed offset: every moment of the run maps
        # exactly between the program's clock and the recordings' wall-clock times.
        lead = 0.05  # the namespace set-up before the exec
        self.offset = fake_epoch - (time.time() + lead)
        exe = os.path.join(self.program_dir, "Tarvenix")
        cmd = ["unshare", "-m", "--propagation", "private", "sh", "-c", NAMESPACE_SCRIPT,
               "sh", pty, device, self.stamp_path,
               "faketime", "-f", "%+.6f" % self.offset, exe]
        self.stderr = open(self.stderr_path, "wb")
        self.proc = subprocess.Popen(cmd, env=env, cwd=self.program_dir,
                                     stdin=subprocess.DEVNULL, stdout=self.stderr,
                                     stderr=subprocess.STDOUT, start_new_session=True)
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            try:
                with open(self.stamp_path) as f:
                    text = f.read().strip()
                if text:
                    self.exec_real = float(text)
                    break
            except OSError:
                pass
            if self.proc.poll() is not None:
                raise RuntimeError("the program's namespace set-up failed:\n" + self.output())
            time.sleep(0.01)
        else:
            raise RuntimeError("the program was not started:\n" + self.output())
        return self

    def real_of_fake(self, fake):
        """Wall-clock time (epoch seconds) of a moment of the program's clock."""
        if isinstance(fake, datetime.datetime):
            fake = fake.replace(tzinfo=datetime.timezone.utc).timestamp()
        return fake - self.offset

    def program_pid(self):
        """The pid of the Tarvenix process itself (faketime's wrapper forks it)."""
        if self.proc is None:
            return None
        return process_in_group(self.proc.pid, "Tarvenix")

    def alive(self):
        pid = self.program_pid()
        return pid is not None and process_runs(pid)

    def wait_found(self, within=FOUND_WITHIN_SEC):
        """The program's pid once its process shows; RuntimeError when it has not shown
        within `within` seconds, or its wrapper ended first."""
        deadline = time.monotonic() + within
        while True:
            pid = self.program_pid()
            if pid is not None and process_runs(pid):
                return pid
            if self.proc.poll() is not None:
                raise RuntimeError("the program ended at its start:\n" + self.output())
            if time.monotonic() >= deadline:
                raise RuntimeError("the program's process did not show within %.0f s" % within)
            time.sleep(0.05)

    def wait_running(self, until, found_within=FOUND_WITHIN_SEC):
        """Waits while the program runs, up to the wall-clock time `until` (see
        wait_for_program). Returns the wall-clock time it was seen ended, or None when it
        still ran at `until`."""
        return wait_for_program(self.proc, self.program_pid, until, found_within)

    def output(self):
        try:
            with open(self.stderr_path, "rb") as f:
                return f.read()[-6000:].decode("utf-8", "replace")
        except OSError:
            return ""

    def stop(self):
        # The program first: faketime's wrapper then ends by itself and removes its
        # semaphore, which it would leave behind (for a later wrapper of the same pid) if it
        # were killed along with the program.
        if self.proc is not None and self.proc.poll() is None:
            pid = self.program_pid()
            if pid:
                try:
                    os.kill(pid, signal.SIGTERM)
                    self.proc.wait(5)
                except (ProcessLookupError, subprocess.TimeoutExpired):
                    pass
        kill_group(self.proc)
        self.proc = None
        if getattr(self, "stderr", None):
            self.stderr.close()


def proc_usage(pid, precise=False):
    """(CPU seconds, peak resident memory kB, current resident kB) of a pid. CPU time is
    utime + stime of /proc/pid/stat (10 ms steps), or with precise the nanoseconds on the
    CPU of all its threads now running (/proc/pid/task/*/schedstat)."""
    ticks = os.sysconf("SC_CLK_TCK")
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    cpu = (int(fields[11]) + int(fields[12])) / ticks
    if precise:
        total = 0
        for task in os.listdir("/proc/%d/task" % pid):
            try:
                with open("/proc/%d/task/%s/schedstat" % (pid, task)) as f:
                    total += int(f.read().split()[0])
            except (OSError, ValueError, IndexError):
                pass
        cpu = total / 1e9
    hwm = rss = 0
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmHWM:"):
                hwm = int(line.split()[1])
            elif line.startswith("VmRSS:"):
                rss = int(line.split()[1])
    return cpu, hwm, rss


# ---------------------------------------------------------------------------------------
# Sound analysis

WINDOW = RATE // 100        # 10 ms windows for loudness
TONE_WINDOW = RATE // 10    # 100 ms windows for the tone
LOUD_RMS = 300.0            # about -40 dBFS: well above the null sink's silence (0)
TONE_RMS = 1000.0           # windows at least this loud are classified by their tone
ONSET_LEVEL = 200           # a sample this far from 0 is sound


def loud_windows(pcm):
    """Indices of the 10 ms windows whose RMS exceeds LOUD_RMS."""
    out = []
    limit = LOUD_RMS * LOUD_RMS * WINDOW
    for w in range(len(pcm) // WINDOW):
        block = pcm[w * WINDOW:(w + 1) * WINDOW]
        if max(block) < LOUD_RMS and -min(block) < LOUD_RMS:
            continue
        if sum(x * x for x in block) > limit:
            out.append(w)
    return out


def segments(pcm, gap_sec=4.0):
    """Runs of sound separated by more than gap_sec of silence (a bell replays its melody
    after a pause shorter than that): [(first sample, end sample)].
    The first sample is the first one of the run that is not silent."""
    loud = loud_windows(pcm)
    runs = []
    gap = int(gap_sec * 100)
    for w in loud:
        if runs and w - runs[-1][1] <= gap:
            runs[-1][1] = w
        else:
            runs.append([w, w])
    out = []
    for first, last in runs:
        start = max(0, (first - 1) * WINDOW)
        onset = start
        for i in range(start, (first + 1) * WINDOW):
            if abs(pcm[i]) >= ONSET_LEVEL:
                onset = i
                break
        out.append((onset, (last + 1) * WINDOW))
    return out


def goertzel_share(block, freq):
    """Share of the block's energy that lies at freq (1.0 for a pure tone there)."""
    n = len(block)
    coeff = 2.0 * math.cos(2.0 * math.pi * freq / RATE)
    s1 = s2 = 0.0
    for x in block:
        s0 = x + coeff * s1 - s2
        s2 = s1
        s1 = s0
    power = s1 * s1 + s2 * s2 - coeff * s1 * s2
    energy = sum(x * x for x in block)
    return 0.0 if energy == 0 else 2.0 * power / (n * energy)


def tones_of(pcm, first, end, candidates):
    """For each loud 100 ms window of [first, end), counted from the first sample: the
    candidate frequency holding the largest share of its sound's energy, or None when no
    candidate stands out (less than a quarter of it, or under four times the runner-up).
    A window that is mostly silence (a melody ending or starting again inside it) is not
    classified: its few loud milliseconds smear every tone. [(sample, freq or None, share)]"""
    out = []
    limit = LOUD_RMS * LOUD_RMS * WINDOW
    for w in range(first, end, TONE_WINDOW):
        block = pcm[w:w + TONE_WINDOW]
        if len(block) < TONE_WINDOW:
            break
        if sum(x * x for x in block) < TONE_RMS * TONE_RMS * len(block):
            continue
        loud = [i for i in range(0, TONE_WINDOW, WINDOW)
                if sum(x * x for x in block[i:i + WINDOW]) > limit]
        if len(loud) * WINDOW < TONE_WINDOW // 2:
            continue
        fill = len(loud) * WINDOW / TONE_WINDOW
        shares = sorted(((goertzel_share(block, f) / fill, f) for f in candidates), reverse=True)
        (best, freq), (second, _) = shares[0], shares[1]
        clean = best >= 0.25 and best >= 4 * second
        out.append((w, freq if clean else None, best))
    return out


class Sound:
    """One run of sound found in the recording."""

    def __init__(self, onset_real, end_real, tone, share, windows, foreign):
        self.onset = onset_real   # wall-clock time of its first non-silent sample
        self.end = end_real
        self.tone = tone          # the frequency most of its windows carry (None: no tone)
        self.share = share        # the smallest energy share of that tone over its windows
        self.windows = windows
        self.foreign = foreign    # windows whose main frequency is another one

    def __repr__(self):
        return "Sound(tone=%s Hz, %.2f s, share>=%.2f, %d/%d foreign windows)" % (
            self.tone, self.end - self.onset, self.share, self.foreign, self.windows)


def sounds_in(pcm, origin):
    candidates = sorted(set(SOUND_TONES.values()))
    found = []
    for first, end in segments(pcm):
        tones = tones_of(pcm, first, end, candidates)
        counts = {}
        for _, f, _ in tones:
            counts[f] = counts.get(f, 0) + 1
        tone = max((f for f in counts if f is not None), key=counts.get, default=None)
        shares = [s for _, f, s in tones if f == tone]
        found.append(Sound(origin + first / RATE, origin + end / RATE, tone,
                           min(shares) if shares else 0.0, len(tones),
                           sum(1 for _, f, _ in tones if f != tone)))
    return found


# ---------------------------------------------------------------------------------------
# Xvfb (start-up time to the main window, benchmark only)


class XServer:
    def __init__(self):
        self.proc = None
        self.display = None

    def start(self):
        r, w = os.pipe()
        self.proc = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0",
                                      "1280x1024x24", "-nolisten", "tcp"],
                                     pass_fds=(w,), stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(w)
        with os.fdopen(r) as f:
            number = f.readline().strip()
        if not number:
            raise RuntimeError("Xvfb gave no display")
        self.display = ":" + number
        return self

    def stop(self):
        kill_group(self.proc)


def mapped_window_named(display, fragment):
    """True when a viewable top-level window's name holds fragment."""
    env = dict(os.environ, DISPLAY=display)
    tree = subprocess.run(["xwininfo", "-root", "-children"], env=env, capture_output=True,
                          text=True, errors="replace").stdout
    for line in tree.splitlines():
        line = line.strip()
        if fragment in line and line.startswith("0x"):
            wid = line.split()[0]
            info = subprocess.run(["xwininfo", "-id", wid], env=env, capture_output=True,
                                  text=True, errors="replace").stdout
            if "IsViewable" in info:
                return True
    return False


class SchoolDay:
    """Every piece together, cleaned up as a whole (use as a context manager). A SIGTERM
    (a test runner's time-out) ends the run through the same clean-up."""

    def __init__(self, keep=False):
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
        self.root = tempfile.mkdtemp(prefix="tarvenix-e2e-")
        self.keep = keep
        self.pulse = self.recorder = self.board = self.program = self.xserver = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def close(self):
        for part in (self.program, self.recorder, self.board, self.pulse, self.xserver):
            if part is not None:
                try:
                    part.stop()
                except Exception as e:  # cleaning up goes on with the other parts
                    log("clean-up of", type(part).__name__, "failed:", e)
        if not self.keep:
            shutil.rmtree(self.root, ignore_errors=True)
        else:
            log("kept", self.root)


# ---------------------------------------------------------------------------------------
# logind on a private system bus (the shutdown program's power-off)


def dbusmock_python():
    """An interpreter that has python3-dbusmock: Debian's own, else the one running."""
    for candidate in ("/usr/bin/python3", sys.executable):
        if candidate and subprocess.run([candidate, "-c", "import dbusmock"],
                                        stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL).returncode == 0:
            return candidate
    raise RuntimeError("python3-dbusmock is not installed")


class LogindMock:
    """A dbus-daemon of its own in the place of the system bus, with python3-dbusmock's
    logind template on it. env() points a program's system bus there; every PowerOff call
    is logged with its wall-clock time."""

    def __init__(self, root):
        self.root = os.path.join(root, "logind")
        os.makedirs(self.root, exist_ok=True)
        self.log_path = os.path.join(self.root, "calls.log")
        self.bus = self.mock = None
        self.address = None

    def start(self):
        self.bus = PrivateBus().start()
        self.address = self.bus.address
        with open(os.path.join(self.root, "mock.out"), "wb") as out:
            self.mock = subprocess.Popen(
                [dbusmock_python(), "-m", "dbusmock", "--template", "logind", "-l", self.log_path],
                env=dict(os.environ, DBUS_SYSTEM_BUS_ADDRESS=self.address),
                stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT,
                start_new_session=True)
        deadline = time.monotonic() + 15
        while time.monotonic() < deadline:
            reply = subprocess.run(
                ["dbus-send", "--bus=" + self.address, "--print-reply", "--dest=org.freedesktop.DBus",
                 "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                 "string:org.freedesktop.login1"], capture_output=True, text=True)
            if "boolean true" in reply.stdout:
                return self
            if self.mock.poll() is not None:
                break
            time.sleep(0.1)
        raise RuntimeError("the logind mock did not come up")

    def env(self):
        return {"DBUS_SYSTEM_BUS_ADDRESS": self.address}

    def power_off_calls(self):
        """Wall-clock times of the PowerOff calls so far."""
        try:
            with open(self.log_path) as f:
                return [float(line.split()[0]) for line in f if " PowerOff " in line]
        except OSError:
            return []

    def stop(self):
        kill_group(self.mock)
        if self.bus is not None:
            self.bus.stop()
        self.mock = self.bus = None


def processes_of(program_path):
    """Pids of the running processes whose program file is program_path, with their
    arguments: [(pid, [argv...])]."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            exe = os.readlink("/proc/%s/exe" % entry)
            with open("/proc/%s/cmdline" % entry, "rb") as f:
                argv = [a.decode("utf-8", "replace") for a in f.read().split(b"\0")[:-1]]
        except OSError:
            continue
        if exe == program_path:
            found.append((int(entry), argv))
    return found


# ---------------------------------------------------------------------------------------
# A sound file of our own tone, and the sink's volume watched over a run


def write_tone_wav(path, freq, seconds, amplitude=0.9, rate=44100):
    """A stereo 16-bit WAV file of one sine tone, with 5 ms fades at both ends."""
    import struct
    import wave
    frames = int(seconds * rate)
    fade = int(0.005 * rate)
    peak = amplitude * 32767
    data = bytearray()
    for i in range(frames):
        gain = min(1.0, i / fade, (frames - 1 - i) / fade)
        value = int(peak * gain * math.sin(2 * math.pi * freq * i / rate))
        data += struct.pack("<hh", value, value)
    with wave.open(path, "wb") as f:
        f.setnchannels(2)
        f.setsampwidth(2)
        f.setframerate(rate)
        f.writeframes(bytes(data))
    return path


class SinkVolumeWatch:
    """Reads the null sink's volume (raw, 65536 = 100 %) every interval seconds:
    [(wall time, volume of its first channel, muted)]."""

    def __init__(self, pulse, interval=0.25):
        self.pulse = pulse
        self.interval = interval
        self.samples = []
        self.running = False
        self.thread = None

    def _volume(self):
        env = self.pulse.client_env()
        out = subprocess.run(["pactl", "get-sink-volume", SINK], env=env, capture_output=True,
                             text=True).stdout
        mute = subprocess.run(["pactl", "get-sink-mute", SINK], env=env, capture_output=True,
                              text=True).stdout
        try:
            volume = int(out.split(":", 2)[2].split("/")[0])
        except (IndexError, ValueError):
            return None, None
        return volume, "yes" in mute

    def _run(self):
        while self.running:
            t = time.time()
            volume, muted = self._volume()
            if volume is not None:
                self.samples.append((t, volume, muted))
            time.sleep(self.interval)

    def start(self):
        self.running = True
        self.thread = threading.Thread(target=self._run, daemon=True)
        self.thread.start()
        return self

    def stop(self):
        self.running = False
        if self.thread:
            self.thread.join(5)

    def between(self, first, last):
        return [(t, v, m) for t, v, m in self.samples if first <= t <= last]


def rms(pcm, origin, first, last):
    """Root mean square of the recorded samples between two wall-clock times."""
    a = max(0, int((first - origin) * RATE))
    b = min(len(pcm), int((last - origin) * RATE))
    if b <= a:
        return 0.0
    return math.sqrt(sum(x * x for x in pcm[a:b]) / (b - a))
