#!/usr/bin/env python3
"""The client's start in a real X window against the local back end, timed from outside as a player sees it: the
window appearing (mapped and visible), the sign-in screen's Guest button on top, and the main menu's My games on top,
read from the control report the client keeps. A first start on a fresh home signs in as a guest by a click; each of
the later starts relogs silently. Prints the first start's two spans and the later starts' p50 and largest, in ms.
    window_start.py --client BRIMHOLT --backend BRIMHOLT_BACKEND [--starts N]
Run it under an X server (xvfb-run); xdotool clicks and finds the window."""

import argparse
import shutil
import statistics
import subprocess
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "e2e"))
import desktop  # noqa: E402


def first_time(what, probe, timeout=60):
    """The moment probe first gives something true, polled every 10 ms."""
    deadline = time.monotonic() + timeout
    while True:
        found = probe()
        if found:
            return time.monotonic(), found
        if time.monotonic() > deadline:
            raise desktop.DriveError(f"gave up waiting for {what} after {timeout} s")
        time.sleep(0.01)


def visible_window(client):
    found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(client.process.pid), "--name",
                            "^Brimholt$"], capture_output=True, text=True)
    ids = found.stdout.split()
    return ids[0] if ids else None


def main_menu(client):
    return client.find(lambda c: c.name == "MyGames" and c.under("UIMainMenuView"))


def window_up(client):
    client.start()
    at, client.window = first_time("the client's window", lambda: visible_window(client))
    return at


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--client", required=True)
    parser.add_argument("--backend", required=True)
    parser.add_argument("--starts", type=int, default=10)
    args = parser.parse_args()

    runtime = desktop.temporary_folder("bh_window_start_")
    backend = desktop.Backend(args.backend, runtime / "backend")
    client = desktop.Client(args.client, backend.url, runtime / "home", runtime / "shots")
    try:
        shown = window_up(client)
        sign_in, _ = first_time("the sign-in screen", lambda: client.find(lambda c: c.name == "Guest"))
        guest = client.wait_for_name("Guest")  # at rest, so that the click lands
        clicked = time.monotonic()
        client.tap(guest)
        menu, _ = first_time("the main menu", lambda: main_menu(client))
        print(f"first start: window to sign-in {1000 * (sign_in - shown):.0f} ms, "
              f"Guest click to main menu {1000 * (menu - clicked):.0f} ms")
        client.close()
        later = []
        for _ in range(args.starts):
            shown = window_up(client)
            menu, _ = first_time("the main menu", lambda: main_menu(client))
            later.append(1000 * (menu - shown))
            client.close()
        print(f"later starts ({len(later)}): window to main menu p50 {statistics.median(later):.0f} ms, "
              f"largest {max(later):.0f} ms")
        backend.stop()
        shutil.rmtree(runtime, ignore_errors=True)
    except desktop.DriveError as error:
        print(f"FAILED: {error}", file=sys.stderr)
        client.kill()
        backend.stop()
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
