#!/usr/bin/env python3
"""Two client windows, each with its own data folder, play an online game on one local back end, driven only by
mouse clicks and typing that xdotool injects into the X server where each client reports its controls: A makes a
lobby, B joins it by the invite code A's page shows, they chat both ways, A starts and B readies, both play to the
game-completed screen, go home, and find the game in their profile's history. A screenshot of each new screen of
each window lands in the shots folder.
    online_game.py --client BRIMHOLT --backend BRIMHOLT_BACKEND --shots FOLDER [--seed N] [--minutes M]"""

import argparse
import random
import re
import shutil
import sys
import time
from pathlib import Path

# No bytecode beside the sources.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
import desktop  # noqa: E402
import player  # noqa: E402

# The two windows side by side on one screen.
WINDOW = (1280, 720)


def texts_under(client, part):
    return [t.text for t in client.texts() if t.under(part)]


def wait_for_text(client, what, part, predicate, timeout=60):
    return desktop.wait_until(what, lambda: next((t for t in texts_under(client, part) if predicate(t)), None),
                              timeout, alive=client.alive)


def my_name(client):
    """The player's name as the main menu's avatar chip shows it."""
    return wait_for_text(client, "the player's name on the main menu", "Avatar", lambda t: bool(t.strip()), 30)


def choose(hands, client, dropdown, label, under):
    """Opens a drop-down and picks the item that shows the label."""
    hands.tap(client.wait_for_name(dropdown, 30, under=under))
    client.wait_for("the opened list", lambda c: c.under("Dropdown List") and c.name.startswith("Item "), 30)
    for text in client.texts():
        if text.under("Dropdown List") and text.text == label:
            item = text.path.split("/")[-2]
            hands.tap(client.wait_for("the item " + label, lambda c: c.under("Dropdown List") and c.name == item, 10))
            return
    raise desktop.DriveError(f"no item {label!r} in the list {dropdown}")


def say(hands, client, line):
    hands.tap(client.wait_for_name("Input", 30, under="UIChatPopupView"))
    client.type_text(line)
    hands.tap(client.wait_for_name("Send", 30, under="UIChatPopupView"))
    wait_for_text(client, "my own line in the chat", "UIChatPopupView", lambda t: line in t, 30)


def make_lobby(hands, client):
    """A custom lobby on the first map, to the fewest victory points; returns its invite code."""
    hands.tap(client.wait_for_name("NewGame", 60, under="UIMainMenuView"))
    hands.tap(client.wait_for_name("Custom", 30))
    wait_for_text(client, "the first map's preview", "PreviewName", lambda t: t == "Classic", 60)
    hands.tap(client.wait_for_name("Select", 30, under="UIGameLobbySelectMapPopupView"))
    client.wait_for_name("Create", 30, under="UIGameLobbySettingsPopupView")
    choose(hands, client, "VictoryPointsChoice", "13", "UIGameLobbySettingsPopupView")
    hands.note_screen(hands.top())
    hands.tap(client.wait_for_name("Create", 30, under="UIGameLobbySettingsPopupView"))
    client.wait_for_name("Chat", 60, under="UIGameLobbyPlayersPopupView")
    hands.note_screen(hands.top())
    shown = wait_for_text(client, "the invite code", "InviteCode", lambda t: re.search(r"\b[A-Z0-9]{6}\b", t), 30)
    return re.search(r"\b[A-Z0-9]{6}\b", shown).group(0)


def join_by_code(hands, client, code):
    hands.tap(client.wait_for_name("NewGame", 60, under="UIMainMenuView"))
    hands.tap(client.wait_for_name("Lobbies", 30))
    hands.tap(client.wait_for_name("Code", 30, under="UIJoinGamesPopupView"))
    client.type_text(code)
    hands.note_screen(hands.top())
    hands.tap(client.wait_for_name("JoinCode", 30, under="UIJoinGamesPopupView"))
    client.wait_for_name("Chat", 60, under="UIGameLobbyPlayersPopupView")


def play_both(players, deadline):
    """Steps each window's player in turn until both show the game-completed screen."""
    for hands in players:
        hands.start_playing()
    done = [False] * len(players)
    while not all(done):
        if time.monotonic() > deadline:
            raise desktop.DriveError(f"no game-completed screen in both windows before the deadline: {done}")
        for i, hands in enumerate(players):
            if not done[i]:
                done[i] = hands.step(wait=0.05)
        time.sleep(0.1)


def history_shows_the_game(hands, client, names):
    """Home from the game-completed screen, then the profile's history: a row with both players' names."""
    hands.tap(client.wait_for_name("Home", 60, under="UIGameCompletedPopupView"))
    client.wait_for_name("MyGames", 120, under="UIMainMenuView")
    hands.tap(client.wait_for_name("Avatar", 30, under="UIMainMenuView"))
    hands.tap(client.wait_for("the profile's history tab", lambda c: c.name == "History" and c.under("Tabs"), 30))
    desktop.wait_until("both players in a history row", lambda: all(
        any(name in t for t in texts_under(client, "UIPlayerProfileHistoryPopupView")) for name in names), 60,
        alive=client.alive)
    hands.note_screen(hands.top())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--client", required=True)
    parser.add_argument("--backend", required=True)
    parser.add_argument("--shots", required=True)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--minutes", type=float, default=8)
    args = parser.parse_args()
    shots = Path(args.shots)
    shots.mkdir(parents=True, exist_ok=True)
    for old in shots.glob("**/*.png"):
        old.unlink()

    started = time.monotonic()
    runtime = desktop.temporary_folder("bh_e2e_online_")
    backend = desktop.Backend(args.backend, runtime / "backend")
    a = desktop.Client(args.client, backend.url, runtime / "a", shots / "a")
    b = desktop.Client(args.client, backend.url, runtime / "b", shots / "b")
    clients = (a, b)
    try:
        for client in clients:
            client.start()
        a.move(0, 0)
        b.move(WINDOW[0], 0)
        hands_a = player.Player(a, random.Random(args.seed))
        hands_b = player.Player(b, random.Random(args.seed + 1))
        hands_a.sign_in_as_guest()
        hands_b.sign_in_as_guest()
        names = [my_name(a), my_name(b)]
        print("players:", names, flush=True)

        code = make_lobby(hands_a, a)
        join_by_code(hands_b, b, code)
        wait_for_text(a, "B's seat on A's page", "UIGameLobbyPlayersPopupView", lambda t: t == names[1], 60)
        wait_for_text(b, "A's seat on B's page", "UIGameLobbyPlayersPopupView", lambda t: t == names[0], 60)

        # A writes first; B reads it and answers; A reads the answer.
        hands_a.tap(a.wait_for_name("Chat", 30, under="UIGameLobbyPlayersPopupView"))
        say(hands_a, a, "Wool for ore?")
        hands_a.tap(a.wait_for_name("Close", 30, under="UIChatPopupView"))
        hands_b.tap(b.wait_for_name("Chat", 30, under="UIGameLobbyPlayersPopupView"))
        wait_for_text(b, "A's line with B", "UIChatPopupView", lambda t: "Wool for ore?" in t, 30)
        hands_b.note_screen(hands_b.top())
        say(hands_b, b, "Deal after the dice")
        hands_b.tap(b.wait_for_name("Close", 30, under="UIChatPopupView"))
        hands_a.tap(a.wait_for_name("Chat", 30, under="UIGameLobbyPlayersPopupView"))
        wait_for_text(a, "B's line with A", "UIChatPopupView", lambda t: "Deal after the dice" in t, 30)
        hands_a.tap(a.wait_for_name("Close", 30, under="UIChatPopupView"))

        hands_a.tap(a.wait_for_name("Start", 30, under="UIGameLobbyPlayersPopupView"))
        hands_b.tap(b.wait_for_name("Ready", 30, under="UIGameLobbyPlayersPopupView"))
        for client in clients:
            client.wait_for_name("Build", 120, under="UIGameHudView")
        print(f"both on the board after {time.monotonic() - started:.0f} s", flush=True)

        play_both((hands_a, hands_b), started + args.minutes * 60)
        print(f"the game ended after {time.monotonic() - started:.0f} s: {hands_a.turns} and {hands_b.turns} turns",
              flush=True)
        for hands, client in ((hands_a, a), (hands_b, b)):
            history_shows_the_game(hands, client, names)
        faults = hands_a.text_faults + hands_b.text_faults
        if faults:
            raise desktop.DriveError("texts on the way:\n" + "\n".join(faults))
        for client in clients:
            code = client.close()
            if code != 0:
                raise desktop.DriveError(f"a client ended with {code} when its window was closed")
        backend.stop()
        if backend.process.returncode != 0:
            raise desktop.DriveError(f"the back end ended with {backend.process.returncode}")
        print(f"done in {time.monotonic() - started:.0f} s; screenshots in {shots}")
        shutil.rmtree(runtime, ignore_errors=True)
    except desktop.DriveError as error:
        print(f"FAILED: {error}", file=sys.stderr)
        for client in clients:
            try:
                client.screenshot("failure")
            except Exception:  # the window may be gone already
                pass
            print(f"the last control report of {client.home.name}:", file=sys.stderr)
            print(client.report.read_text() if client.report.exists() else "(none)", file=sys.stderr)
            print((client.home / "client.log").read_text(errors="replace")[-3000:], file=sys.stderr)
        print(f"the clients' and the back end's folders are kept in {runtime}", file=sys.stderr)
        return 1
    finally:
        for client in clients:
            client.kill()
        backend.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
