#!/usr/bin/env python3
"""The sign-in screen, the main menu and the game screen with its HUD in the real window at 1920x1080, 1280x720 and
a 19.5:9 phone's 2340x1080: every control the client reports lies inside the window and is at least 88 logical
pixels square (the board's pieces and spots aside, which scale with the board), and a screenshot of each is saved.
    window_sizes.py --client BRIMHOLT --backend BRIMHOLT_BACKEND --shots FOLDER
Run it in an X server at least 2340x1080 large."""

import argparse
import random
import shutil
import sys
import time
from pathlib import Path

# No bytecode beside the sources.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
import desktop  # noqa: E402
import player  # noqa: E402

SIZES = [(1920, 1080), (1280, 720), (2340, 1080)]
REFERENCE = (1920, 1080)
TOUCH = 88
SLACK = 1


def scale_of(width, height):
    """The canvas keeps the reference aspect's smaller side: the logical size grows along the longer side."""
    return min(width / REFERENCE[0], height / REFERENCE[1])


def problems_of(controls, width, height):
    found = []
    least = TOUCH * scale_of(width, height) - SLACK
    for c in controls:
        if c.under("mapContent"):
            continue
        if c.x < -SLACK or c.y < -SLACK or c.x + c.w > width + SLACK or c.y + c.h > height + SLACK:
            found.append(f"{c.path} at {c.x},{c.y} {c.w}x{c.h} lies outside the {width}x{height} window")
        if c.w < least or c.h < least:
            found.append(f"{c.path} is {c.w}x{c.h} pixels, under {TOUCH} logical pixels at {width}x{height}")
    return found


def check_sizes(client, screen, wait_for):
    found = []
    for width, height in SIZES:
        client.resize(width, height)
        # The client lays the screen out again at the next frame; the report follows.
        wait_for()
        time.sleep(1.5)
        client.screenshot(f"{screen}_{width}x{height}")
        found += problems_of(client.controls(), width, height)
    client.resize(*SIZES[1])
    time.sleep(1)
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--client", required=True)
    parser.add_argument("--backend", required=True)
    parser.add_argument("--shots", required=True)
    args = parser.parse_args()
    shots = Path(args.shots)
    shots.mkdir(parents=True, exist_ok=True)
    for old in shots.glob("*.png"):
        old.unlink()

    runtime = desktop.temporary_folder("bh_e2e_sizes_")
    backend = desktop.Backend(args.backend, runtime / "backend")
    client = desktop.Client(args.client, backend.url, runtime / "home", shots)
    found = []
    try:
        client.start()
        hands = player.Player(client, random.Random(1))
        client.wait_for_name("Guest", 120)
        found += check_sizes(client, "sign_in", lambda: client.wait_for_name("Guest", 30))
        hands.tap(client.wait_for_name("Guest", 30))
        client.wait_for_name("MyGames", 120, under="UIMainMenuView")
        found += check_sizes(client, "main_menu", lambda: client.wait_for_name("MyGames", 30, under="UIMainMenuView"))
        hands.open_local_game()
        found += check_sizes(client, "game", lambda: client.wait_for_name("Build", 30, under="UIGameHudView"))
        client.close()
    except desktop.DriveError as error:
        found.append(f"the drive failed: {error}")
    finally:
        client.kill()
        backend.stop()
    for problem in found:
        print(problem, file=sys.stderr)
    if found:
        print(f"the client's and the back end's folders are kept in {runtime}", file=sys.stderr)
        return 1
    shutil.rmtree(runtime, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
