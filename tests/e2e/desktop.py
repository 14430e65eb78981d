"""Drives the real client window from outside, as a player's hands would: the local back end on a free loopback port,
the client executable in the X server of the caller (xvfb-run), synthetic mouse events injected with xdotool at the
places the client's control report gives, and screenshots of the X window saved as PNG files."""

import ctypes
import ctypes.util
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib
from dataclasses import dataclass
from pathlib import Path

# Names may hold blanks ("Dropdown List/Item 0"); the numbers at the end are read from the right.
REPORT_LINE = re.compile(r"^(.+) (-?\d+) (-?\d+) (-?\d+) (-?\d+) (top|covered) (-?\d+) (-?\d+)$")
# The board takes two taps closer than this (seconds) as one double tap.
DOUBLE_TAP = 0.35
FRAME_LINE = re.compile(r"^frame (\d+)$")
# A control has come to rest when it stands at the same place over this many of the client's frames: the client's own
# clock, so that a show animation on a machine too busy to draw it smoothly is still waited out.
REST_FRAMES = 3
TEXT_LINE = re.compile(r"^text (-?\d+) (-?\d+) (-?\d+) (-?\d+) (ok|key|clipped|key,clipped) ([^\t]*)\t(.*)$")


class DriveError(Exception):
    pass


@dataclass(frozen=True)
class Control:
    path: str
    x: int
    y: int
    w: int
    h: int
    on_top: bool
    tap_x: int
    tap_y: int

    @property
    def name(self):
        return self.path.rsplit("/", 1)[-1]

    def under(self, part):
        """Whether a node of that name lies on the path from the root (the control itself included)."""
        return part in self.path.split("/")


@dataclass(frozen=True)
class ShownText:
    """A text the window shows, and whether it is an untranslated key or does not fit its place."""
    path: str
    x: int
    y: int
    w: int
    h: int
    untranslated: bool
    clipped: bool
    text: str

    def under(self, part):
        return part in self.path.split("/")


def unescape(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text):
            out.append({"n": "\n", "t": "\t", "r": "\r"}.get(text[i + 1], text[i + 1]))
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def parse_full_report(text):
    """The controls and the shown texts of a control report."""
    return parse_framed_report(text)[1:]


def parse_framed_report(text):
    """The client's frame count at the report's writing (0 before the first), its controls and its shown texts."""
    frame, controls, texts = 0, [], []
    for line in text.splitlines():
        if line.startswith("frame "):
            match = FRAME_LINE.match(line)
            if match is None:
                raise DriveError(f"a frame line that does not parse: {line!r}")
            frame = int(match.group(1))
            continue
        if line.startswith("text "):
            match = TEXT_LINE.match(line)
            if match is None:
                raise DriveError(f"a text report line that does not parse: {line!r}")
            x, y, w, h, flags, path, shown = match.groups()
            texts.append(ShownText(unescape(path), int(x), int(y), int(w), int(h), "key" in flags,
                                   "clipped" in flags, unescape(shown)))
            continue
        match = REPORT_LINE.match(line)
        if match is None:
            raise DriveError(f"a control report line that does not parse: {line!r}")
        path, x, y, w, h, state, tx, ty = match.groups()
        controls.append(Control(path, int(x), int(y), int(w), int(h), state == "top", int(tx), int(ty)))
    return frame, controls, texts


def without_frame(text):
    """The report's controls and texts, without the frame count at its head."""
    return text.split("\n", 1)[1] if text.startswith("frame ") else text


def parse_report(text):
    return parse_full_report(text)[0]


def text_problems(texts, screen):
    """What a player would see wrong in the shown texts: keys in place of words, and words cut off."""
    found = []
    for t in texts:
        if t.untranslated:
            found.append(f"{screen}: an untranslated key {t.text!r} at {t.path}")
        if t.clipped:
            found.append(f"{screen}: a clipped text {t.text!r} in {t.w}x{t.h} at {t.path}")
    return found


def end_process(process, ask, grace):
    """Asks a running process to end, then kills it when it has not ended within grace seconds."""
    if process.poll() is None:
        ask()
        try:
            process.wait(grace)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


# Seconds a fixed piece of pure Python work takes on a quiet machine of the suite's kind, the best of three.
_REFERENCE_WORK_SECONDS = 0.012
_measured = (0.0, 1.0)


def _work():
    total = 0
    for i in range(200_000):
        total += i * i % 7
    return total


def machine_slowness():
    """How many times slower than a quiet machine this one runs now: the suite's own measure of its speed, taken at
    most every 20 s, never below 1; BH_TIME_SCALE multiplies it (a known slow machine, a debugger)."""
    global _measured
    taken_at, factor = _measured
    if time.monotonic() - taken_at > 20:
        best = float("inf")
        for _ in range(3):
            begun = time.perf_counter()
            _work()
            best = min(best, time.perf_counter() - begun)
        factor = max(1.0, best / _REFERENCE_WORK_SECONDS)
        _measured = (time.monotonic(), factor)
    return factor * float(os.environ.get("BH_TIME_SCALE", "1"))


def scaled(seconds):
    """A deadline of seconds on a quiet machine, as long as this machine needs now."""
    return seconds * machine_slowness()


class Deadline:
    """A budget of seconds on a quiet machine for a long run of steps (a whole game): the time spent counts at the
    rate of the machine's slowness at each look, so a machine loaded for a stretch gets that stretch back."""

    def __init__(self, seconds):
        self.seconds = seconds
        self._quiet_spent = 0.0
        self._looked_at = time.monotonic()
        self._lock = threading.Lock()

    def passed(self):
        with self._lock:
            now = time.monotonic()
            self._quiet_spent += (now - self._looked_at) / machine_slowness()
            self._looked_at = now
            return self._quiet_spent > self.seconds


def wait_until(what, probe, timeout, interval=0.1, alive=None):
    """Polls probe until it gives something true and returns that; alive() is checked on the way. The timeout is a
    quiet machine's: it stretches with the machine's slowness, measured again when it runs out."""
    begun = time.monotonic()
    deadline = begun + scaled(timeout)
    while True:
        value = probe()
        if value:
            return value
        if alive is not None:
            alive()
        if time.monotonic() > deadline:
            # The load may have grown since the wait began.
            stretched = begun + scaled(timeout)
            if time.monotonic() > stretched:
                raise DriveError(f"gave up waiting for {what} after {time.monotonic() - begun:.0f} s "
                                 f"({timeout} s on a quiet machine)")
            deadline = stretched
        time.sleep(interval)


class Backend:
    """The local back end on a free loopback port with its own data folder."""

    def __init__(self, binary, folder, extra_args=()):
        folder = Path(folder)
        folder.mkdir(parents=True, exist_ok=True)
        port_file = folder / "port"
        self.log = open(folder / "backend.log", "wb")
        self.process = subprocess.Popen(
            [binary, "--port", "0", "--port-file", str(port_file), "--data", str(folder / "data")] + list(extra_args),
            stdout=self.log, stderr=subprocess.STDOUT)
        self.url = wait_until("the back end's address", lambda: port_file.exists() and port_file.read_text().strip(),
                              30, alive=self._alive)

    def _alive(self):
        if self.process.poll() is not None:
            raise DriveError(f"the back end ended with {self.process.returncode} before it listened")

    def stop(self):
        if self.log.closed:
            return
        end_process(self.process, lambda: self.process.send_signal(signal.SIGTERM), 10)
        self.log.close()


class Client:
    """One client window with its own home folder; every screenshot goes to shots/NN_name.png."""

    def __init__(self, binary, url, home, shots, extra_args=()):
        self.binary, self.url, self.home, self.shots = binary, url, Path(home), Path(shots)
        self.shots.mkdir(parents=True, exist_ok=True)
        self.extra_args = list(extra_args)
        self.report = self.home / "controls.txt"
        self.process = None
        self.window = None
        self.shot_count = 0
        self.last_tap = 0.0
        self._read = (None, (0, [], []))
        # Seconds spent by kind (taps, waits, screenshots), to show where a run's time goes.
        self.spent = {}

    def start(self):
        self.home.mkdir(parents=True, exist_ok=True)
        if self.report.exists():
            self.report.unlink()
        env = dict(os.environ, HOME=str(self.home), XDG_DATA_HOME=str(self.home / "data"),
                   XDG_CACHE_HOME=str(self.home / "cache"), SDL_VIDEODRIVER="x11",
                   SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
        # The X11 and GL libraries that SDL loads at run time keep allocations to the end that the leak checker
        # cannot name; the client's own code is leak-checked by the headless tests.
        asan = env.get("ASAN_OPTIONS", "")
        env["ASAN_OPTIONS"] = (asan + ":" if asan else "") + "detect_leaks=0"
        self.log = open(self.home / "client.log", "ab")
        self.started_at = time.monotonic()
        self.process = subprocess.Popen(
            [self.binary, "--server-url", self.url, "--control-report", str(self.report)] + self.extra_args,
            stdout=self.log, stderr=subprocess.STDOUT, env=env)
        self.window = None
        return self

    def alive(self):
        if self.process.poll() is not None:
            raise DriveError(f"the client ended with {self.process.returncode}; see {self.home / 'client.log'}")

    def window_id(self):
        if self.window is None:
            def search():
                # Both conditions: without --all, xdotool takes a window that meets either, another client's too.
                found = subprocess.run(["xdotool", "search", "--all", "--pid", str(self.process.pid), "--name",
                                        "^Brimholt$"], capture_output=True, text=True)
                ids = found.stdout.split()
                return ids[0] if ids else None
            self.window = wait_until("the client's window", search, 60, alive=self.alive)
        return self.window

    def controls(self):
        return self.report_now()[0]

    def texts(self):
        return self.report_now()[1]

    def report_text(self):
        try:
            return self.report.read_text()
        except FileNotFoundError:
            return ""

    def report_now(self):
        """The controls and the shown texts, of one reading of the report; an unchanged report is not parsed again."""
        return self.framed_report()[1:]

    def framed_report(self):
        """The client's frame count, the controls and the shown texts, of one reading of the report."""
        text = self.report_text()
        if text != self._read[0]:
            self._read = (text, parse_framed_report(text))
        return self._read[1]

    def frame(self):
        return self.framed_report()[0]

    def frames_pass(self, count, since, timeout=30):
        """Waits until the client has laid out count frames after the frame since."""
        wait_until(f"{count} frames of the client", lambda: self.frame() >= since + count, timeout, interval=0.02,
                   alive=self.alive)

    def still(self, frames=8, timeout=5):
        """Waits until what the report shows has stayed the same over frames of the client's frames, or gives up
        quietly after timeout seconds of a quiet machine: a pulsing badge keeps some screens moving for good."""
        begun = time.monotonic()
        deadline = begun + scaled(timeout)
        frame, controls, texts = self.framed_report()
        try:
            while time.monotonic() < deadline:
                time.sleep(0.05)
                now, c, t = self.framed_report()
                if (c, t) != (controls, texts):
                    frame, controls, texts = now, c, t
                elif now >= frame + frames:
                    return True
                self.alive()
            return False
        finally:
            self.count("waiting for the screen to rest", begun)

    def count(self, kind, since):
        self.spent[kind] = self.spent.get(kind, 0.0) + time.monotonic() - since

    def settled(self, apart=REST_FRAMES, slack=3):
        """The report with only the controls at rest: those that were at the same place some frames before. A popup's
        show animation moves its controls, and a tap at a point read halfway lands beside them; a pulsing button or
        badge moves a pixel or two and stays where it is for a tap."""
        begun = time.monotonic()
        first, before, _ = self.framed_report()
        self.frames_pass(apart, first)
        controls, texts = self.report_now()
        places = {}
        for c in before:
            places.setdefault((c.path, c.on_top), []).append((c.tap_x, c.tap_y))
        resting = [c for c in controls if any(abs(c.tap_x - x) <= slack and abs(c.tap_y - y) <= slack
                                              for x, y in places.get((c.path, c.on_top), ()))]
        self.count("settling", begun)
        return resting, texts

    def changed_since(self, text, timeout):
        """Waits until what the report shows differs from text, or timeout seconds; whether it changed. The frame
        count alone is no change."""
        begun = time.monotonic()
        shown = without_frame(text)
        try:
            while time.monotonic() - begun < timeout:
                if without_frame(self.report_text()) != shown:
                    return True
                time.sleep(0.02)
            return False
        finally:
            self.count("waiting for a change", begun)

    def texts_under(self, part):
        return [t.text for t in self.texts() if t.under(part)]

    def wait_for_text(self, what, part, predicate, timeout=60):
        """The first shown text under part that meets predicate, once there is one."""
        return wait_until(what, lambda: next((t for t in self.texts_under(part) if predicate(t)), None), timeout,
                          alive=self.alive)

    def find(self, predicate):
        """The top-most uncovered control that matches."""
        found = [c for c in self.controls() if c.on_top and predicate(c)]
        return found[-1] if found else None

    def wait_for(self, what, predicate, timeout=60):
        """The control once it is up, on top and at rest over some of the client's frames: a popup's show animation
        moves its controls for a moment, and a tap at a point read halfway lands beside them. Frames rather than
        seconds, since a busy machine may draw a whole animation's time in one or two frames."""
        seen = [None, 0]  # the control as first seen at its place, and the frame it was seen at

        def steady():
            frame = self.frame()
            found = self.find(predicate)
            if found is None:
                seen[0] = None
                return None
            place = (found.path, found.x, found.y, found.w, found.h, found.tap_x, found.tap_y)
            if seen[0] != place:
                seen[0], seen[1] = place, frame
                return None
            return found if frame >= seen[1] + REST_FRAMES else None
        begun = time.monotonic()
        try:
            return wait_until(what, steady, timeout, interval=0.05, alive=self.alive)
        finally:
            self.count("waiting for a control", begun)

    def wait_for_name(self, name, timeout=60, under=None):
        return self.wait_for(f"the control {name}" + (f" under {under}" if under else ""),
                             lambda c: c.name == name and (under is None or c.under(under)), timeout)

    def tap(self, control, answer=1.0):
        """Clicks the control, then waits up to answer seconds for the screen to take it."""
        if not control.on_top:
            raise DriveError(f"a tap on a covered control: {control.path}")
        window = self.window_id()
        # Two taps closer than a double tap's time are one double tap to the board.
        gap = DOUBLE_TAP - (time.monotonic() - self.last_tap)
        if gap > 0:
            time.sleep(gap)
            self.spent["double tap gap"] = self.spent.get("double tap gap", 0.0) + gap
        before = self.report_text()
        begun = time.monotonic()
        # Raised first: another client's window may lie over this one, and the click goes to what is on top.
        subprocess.run(["xdotool", "windowraise", window, "mousemove", "--window", window, str(control.tap_x),
                        str(control.tap_y), "click", "1"], check=True)
        self.last_tap = time.monotonic()
        self.count("xdotool", begun)
        if answer > 0:
            self.changed_since(before, scaled(answer))

    def drag(self, start, end, steps=8):
        """Presses at start, moves to end in steps and lets go there, as a finger drags the board."""
        window = self.window_id()
        gap = DOUBLE_TAP - (time.monotonic() - self.last_tap)
        if gap > 0:
            time.sleep(gap)
        begun = time.monotonic()
        args = ["xdotool", "windowraise", window, "mousemove", "--window", window, str(start[0]), str(start[1]),
                "mousedown", "1"]
        for i in range(1, steps + 1):
            x = round(start[0] + (end[0] - start[0]) * i / steps)
            y = round(start[1] + (end[1] - start[1]) * i / steps)
            args += ["sleep", "0.03", "mousemove", "--window", window, str(x), str(y)]
        args += ["sleep", "0.05", "mouseup", "1"]
        subprocess.run(args, check=True)
        self.last_tap = time.monotonic()
        self.count("xdotool", begun)

    def resize(self, width, height):
        """The window at the screen's corner, so that all of it shows on a screen just large enough."""
        window = self.window_id()
        subprocess.run(["xdotool", "windowmove", "--sync", window, "0", "0"], check=True)
        subprocess.run(["xdotool", "windowsize", "--sync", window, str(width), str(height)], check=True)

    def move(self, x, y):
        """Moves the window and waits until the X server has it there: a window just mapped may take the first
        move only in part, and a click meant for it lands on a neighbour it still overlaps."""
        def placed():
            subprocess.run(["xdotool", "windowmove", self.window_id(), str(x), str(y)], check=True)
            time.sleep(0.3)
            shown = subprocess.run(["xdotool", "getwindowgeometry", self.window_id()], capture_output=True,
                                   text=True, check=True).stdout
            return re.search(rf"Position: {x},{y}\b", shown) is not None
        wait_until(f"the window at {x},{y}", placed, 30, interval=0.2, alive=self.alive)

    def type_text(self, text):
        """Types into the focused field as a keyboard does: the window takes the keyboard first."""
        window = self.window_id()
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)
        time.sleep(0.3)

    def key(self, name):
        subprocess.run(["xdotool", "key", "--window", self.window_id(), name], check=True)

    def screenshot(self, name):
        begun = time.monotonic()
        try:
            return self._screenshot(name)
        finally:
            self.count("screenshots", begun)

    def _screenshot(self, name):
        self.shot_count += 1
        path = self.shots / f"{self.shot_count:02d}_{name}.png"
        dump = subprocess.run(["xwd", "-silent", "-id", self.window_id()], capture_output=True, check=True)
        write_png(path, *xwd_to_rgb(dump.stdout))
        return path

    def close(self):
        """Closes the window as a player does and waits for the client to end; returns its exit code."""
        end_process(self.process, lambda: ask_window_to_close(int(self.window_id())), 30)
        self.log.close()
        return self.process.returncode

    def kill(self):
        if self.process is not None and self.process.poll() is None:
            self.process.kill()
            self.process.wait()


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    _fields_ = [("message", _ClientMessage), ("pad", ctypes.c_long * 24)]


def ask_window_to_close(window):
    """Sends the window the close request that a window manager sends when its close box is clicked
    (WM_DELETE_WINDOW); xdotool can only destroy a window, which a program cannot answer."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        raise DriveError("cannot open the X display to close the window")
    try:
        event = _Event()
        event.message.type = 33  # ClientMessage
        event.message.window = window
        event.message.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.message.format = 32
        event.message.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        if not x11.XSendEvent(display, window, 0, 0, ctypes.byref(event)):
            raise DriveError("the X server took no close request")
        x11.XFlush(display)
    finally:
        x11.XCloseDisplay(display)


def xwd_to_rgb(data):
    """Width, height and packed RGB rows of an xwd dump of a true-colour window (ZPixmap, 24 or 32 bits a pixel)."""
    if len(data) < 100:
        raise DriveError("an xwd dump shorter than its header")
    fields = struct.unpack(">25I", data[:100])
    header_size, _, pixmap_format, _, width, height = fields[:6]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    red_mask, green_mask, blue_mask, ncolors = fields[14], fields[15], fields[16], fields[19]
    if pixmap_format != 2 or bits_per_pixel not in (24, 32):
        raise DriveError(f"an xwd dump of format {pixmap_format} at {bits_per_pixel} bits a pixel")
    start = header_size + ncolors * 12
    pixels = data[start:start + bytes_per_line * height]
    if len(pixels) < bytes_per_line * height:
        raise DriveError("an xwd dump shorter than its picture")
    step = bits_per_pixel // 8
    endian = "little" if byte_order == 0 else "big"
    shifts = [(mask, (mask & -mask).bit_length() - 1) for mask in (red_mask, green_mask, blue_mask)]
    rows = []
    for y in range(height):
        row = pixels[y * bytes_per_line:y * bytes_per_line + width * step]
        out = bytearray(width * 3)
        if step == 4 and endian == "little" and (red_mask, green_mask, blue_mask) == (0xFF0000, 0xFF00, 0xFF):
            out[0::3], out[1::3], out[2::3] = row[2::4], row[1::4], row[0::4]
        else:
            for x in range(width):
                value = int.from_bytes(row[x * step:(x + 1) * step], endian)
                for channel, (mask, shift) in enumerate(shifts):
                    out[x * 3 + channel] = (value & mask) >> shift
        rows.append(bytes(out))
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    raw = b"".join(b"\0" + row for row in rows)
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))
    Path(path).write_bytes(png)


def temporary_folder(prefix):
    return Path(tempfile.mkdtemp(prefix=prefix))


def script_arguments(*extra):
    """The arguments every window script takes, and the extra ones named (each required)."""
    import argparse
    parser = argparse.ArgumentParser()
    for name in ("--client", "--backend", "--shots") + extra:
        parser.add_argument(name, required=True)
    return parser


def fresh_shots(folder):
    """The screenshot folder, emptied of the last run's pictures."""
    folder = Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("**/*.png"):
        old.unlink()
    return folder


class Run:
    """One run of a window script: its own folder, the local back end in it and the clients on that back end. At
    its end everything is stopped; a failed run keeps the folder and shows what each client last showed and
    logged."""

    def __init__(self, prefix, backend_binary, backend_args=()):
        self.folder = temporary_folder(prefix)
        self.backend = Backend(backend_binary, self.folder / "backend", backend_args)
        self.clients = []

    def client(self, binary, name, shots, extra_args=()):
        client = Client(binary, self.backend.url, self.folder / name, shots, extra_args)
        self.clients.append(client)
        return client

    def close(self):
        """Closes every window as a player does, then the back end; each must end with 0."""
        for client in self.clients:
            code = client.close()
            if code != 0:
                raise DriveError(f"the client {client.home.name} ended with {code} when its window was closed")
        self.backend.stop()
        if self.backend.process.returncode != 0:
            raise DriveError(f"the back end ended with {self.backend.process.returncode}")

    def show_failure(self, error):
        print(f"FAILED: {error}", file=sys.stderr)
        for client in self.clients:
            try:
                client.screenshot("failure")
            except Exception:  # the window may be gone already
                pass
            print(f"the last control report of {client.home.name}:", file=sys.stderr)
            print(client.report_text() or "(none)", file=sys.stderr)
            log = client.home / "client.log"
            print(log.read_text(errors="replace")[-3000:] if log.exists() else "(no log)", file=sys.stderr)

    def end(self, passed):
        for client in self.clients:
            client.kill()
        self.backend.stop()
        if passed:
            shutil.rmtree(self.folder, ignore_errors=True)
        else:
            print(f"the clients' and the back end's folders are kept in {self.folder}", file=sys.stderr)
