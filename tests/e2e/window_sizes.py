#!/usr/bin/env python3
"""The sign-in screen, the main menu with its settings and their language list, and the game screen with its HUD in
the real window at 1920x1080, 1280x720 and a 19.5:9 phone's 2340x1080: every control the client reports lies inside
the window (the board's places aside, which move with the board) and is hit across at least 88 logical pixels,
no control of the game's HUD is covered by another, no shown text is an untranslated key or clipped, and a
screenshot of each is saved.
    window_sizes.py --client BRIMHOLT --backend BRIMHOLT_BACKEND --shots FOLDER
Run it in an X server at least 2340x1080 large."""

import random
import sys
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
        # The board's places are reported by what a finger hits, not by their drawing; the board pans past the edges.
        outside = c.x < -SLACK or c.y < -SLACK or c.x + c.w > width + SLACK or c.y + c.h > height + SLACK
        if outside and not c.under("mapContent"):
            found.append(f"{c.path} at {c.x},{c.y} {c.w}x{c.h} lies outside the {width}x{height} window")
        if c.w < least or c.h < least:
            found.append(f"{c.path} is {c.w}x{c.h} pixels, under {TOUCH} logical pixels at {width}x{height}")
    return found


def covered_of(controls, view, width, height):
    """The view's controls inside the window that something drawn over them keeps from a tap."""
    return [f"{c.path} is covered at {width}x{height}" for c in controls
            if c.under(view) and not c.on_top and c.x >= 0 and c.y >= 0 and c.x + c.w <= width and
            c.y + c.h <= height]


def check_screen(client, screen, width, height, uncovered=None):
    client.screenshot(f"{screen}_{width}x{height}")
    controls, texts = client.report_now()
    found = problems_of(controls, width, height) + desktop.text_problems(texts, f"{screen} at {width}x{height}")
    if uncovered:
        found += covered_of(controls, uncovered, width, height)
    return found


def check_sizes(client, screen, wait_for, uncovered=None):
    found = []
    for width, height in SIZES:
        client.resize(width, height)
        # The client lays the screen out again at the next frame; the report follows.
        wait_for()
        client.still()
        found += check_screen(client, screen, width, height, uncovered)
    client.resize(*SIZES[1])
    client.still()
    return found


def check_settings(client, hands):
    """The main menu's settings with the language list open, at each size: the list opens where it was tapped."""
    found = []
    for width, height in SIZES:
        client.resize(width, height)
        client.still()
        hands.open_main_settings()
        client.still()
        found += check_screen(client, "settings", width, height)
        item = hands.open_list("Language", "Item 0", "UIMainSettingsPopupView")
        client.still()
        found += check_screen(client, "settings_languages", width, height)
        hands.tap(item)
        hands.tap(client.wait_for_name("Close", 30, under="UIMainSettingsPopupView"))
        client.wait_for_name("MyGames", 30, under="UIMainMenuView")
    client.resize(*SIZES[1])
    client.still()
    return found


def main():
    args = desktop.script_arguments().parse_args()
    shots = desktop.fresh_shots(args.shots)

    run = desktop.Run("bh_e2e_sizes_", args.backend)
    client = run.client(args.client, "home", shots)
    found = []
    try:
        client.start()
        hands = player.Player(client, random.Random(1))
        client.wait_for_name("Guest", 120)
        found += check_sizes(client, "sign_in", lambda: client.wait_for_name("Guest", 30))
        hands.tap(client.wait_for_name("Guest", 30))
        client.wait_for_name("MyGames", 120, under="UIMainMenuView")
        found += check_sizes(client, "main_menu", lambda: client.wait_for_name("MyGames", 30, under="UIMainMenuView"),
                             uncovered="UIMainMenuView")
        found += check_settings(client, hands)
        hands.open_local_game()
        found += check_sizes(client, "game", lambda: client.wait_for_name("Build", 30, under="UIGameHudView"),
                             uncovered="UIGameHudView")
        client.close()
    except desktop.DriveError as error:
        found.append(f"the drive failed: {error}")
    finally:
        for problem in found:
            print(problem, file=sys.stderr)
        run.end(passed=not found)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
