#!/usr/bin/env python3
"""Two client windows, each with its own data folder, play an online game on one local back end, driven only by
mouse clicks and typing that xdotool injects into the X server where each client reports its controls: A makes a
lobby, B joins it by the invite code A's page shows, A seats a computer player, they chat both ways, A starts and B
readies, both play to the game-completed screen, go home, and find the game in their profile's history. A
screenshot of each new screen of each window lands in the shots folder.
    online_game.py --client BRIMHOLT --backend BRIMHOLT_BACKEND --shots FOLDER [--seed N] [--minutes M]"""

import random
import re
import sys
import threading
import time
from pathlib import Path

# No bytecode beside the sources.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
import desktop  # noqa: E402
import player  # noqa: E402

# The two windows side by side on one screen.
WINDOW = (1280, 720)


def my_name(client):
    """The player's name as the main menu's avatar chip shows it."""
    return client.wait_for_text("the player's name on the main menu", "Avatar", lambda t: bool(t.strip()), 30)


def say(hands, client, line):
    hands.tap(client.wait_for_name("Input", 30, under="UIChatPopupView"))
    client.type_text(line)
    hands.tap(client.wait_for_name("Send", 30, under="UIChatPopupView"))
    client.wait_for_text("my own line in the chat", "UIChatPopupView", lambda t: line in t, 30)


def make_lobby(hands, client):
    """A custom lobby on the first map, to the fewest victory points; returns its invite code."""
    hands.tap(client.wait_for_name("NewGame", 60, under="UIMainMenuView"))
    hands.tap(client.wait_for_name("Custom", 30))
    client.wait_for_text("the first map's preview", "PreviewName", lambda t: t == "Classic", 60)
    hands.tap(client.wait_for_name("Select", 30, under="UIGameLobbySelectMapPopupView"))
    client.wait_for_name("Create", 30, under="UIGameLobbySettingsPopupView")
    hands.choose_in_list("VictoryPointsChoice", "13", "UIGameLobbySettingsPopupView")
    hands.note_screen(hands.top())
    hands.tap(client.wait_for_name("Create", 30, under="UIGameLobbySettingsPopupView"))
    client.wait_for_name("Chat", 60, under="UIGameLobbyPlayersPopupView")
    hands.note_screen(hands.top())
    shown = client.wait_for_text("the invite code", "InviteCode", lambda t: re.search(r"\b[A-Z0-9]{6}\b", t), 30)
    return re.search(r"\b[A-Z0-9]{6}\b", shown).group(0)


def join_by_code(hands, client, code):
    hands.tap(client.wait_for_name("NewGame", 60, under="UIMainMenuView"))
    hands.tap(client.wait_for_name("Lobbies", 30))
    hands.tap(client.wait_for_name("Code", 30, under="UIJoinGamesPopupView"))
    client.type_text(code)
    hands.note_screen(hands.top())
    hands.tap(client.wait_for_name("JoinCode", 30, under="UIJoinGamesPopupView"))
    client.wait_for_name("Chat", 60, under="UIGameLobbyPlayersPopupView")


def add_computer(hands, client, other):
    """A seats a computer player in a free seat: its steady play ends the game within a bounded number of rounds,
    whatever the two windows' luck with the dice."""
    hands.tap(client.wait_for("a free seat", lambda c: c.name == "Add" and c.under("UIGameLobbyPlayersPopupView"), 30))
    hands.tap(client.wait_for_name("AddBot", 30, under="AddTooltip"))
    for window in (client, other):
        window.wait_for_text("the computer's seat", "UIGameLobbyPlayersPopupView", lambda t: "Computer" in t, 60)


def play_both(players, deadline):
    """Each window's player plays in a thread of its own, as two people at two screens do, until both show the
    game-completed screen: one window's wait for its screen to settle never holds up the other's turn."""
    failures = []

    def play(hands):
        try:
            while not hands.step():
                if deadline.passed():
                    raise desktop.DriveError(f"no game-completed screen in {hands.client.home.name} before the "
                                             f"deadline, after {hands.turns} turns of its own")
        except Exception as error:  # reported on the main thread
            failures.append(error)

    for hands in players:
        hands.start_playing()
    threads = [threading.Thread(target=play, args=(hands,), daemon=True) for hands in players]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    if failures:
        raise failures[0] if isinstance(failures[0], desktop.DriveError) else desktop.DriveError(repr(failures[0]))


def history_shows_the_game(hands, client):
    """Home from the game-completed screen, then the profile's history: a row of the game on the first map, with
    its turns and the three players' pictures (the computer's too), each under its crown."""
    hands.tap(client.wait_for_name("Home", 60, under="UIGameCompletedPopupView"))
    client.wait_for_name("MyGames", 120, under="UIMainMenuView")
    hands.tap(client.wait_for_name("Avatar", 30, under="UIMainMenuView"))
    hands.tap(client.wait_for("the profile's history tab", lambda c: c.name == "History" and c.under("Tabs"), 30))

    def the_row():
        row = [t for t in client.texts() if t.under("UIPlayerProfileHistoryPopupView") and t.under("Row")]
        shown = lambda end: [t.text for t in row if t.path.endswith(end)]
        turns = shown("/Row/Turns")
        return (shown("/Row/Name") == ["Classic"] and len(turns) == 1 and turns[0].isdigit() and int(turns[0]) > 0
                and len(shown("/Player/Crown/Glyph")) == 3)
    desktop.wait_until("the game's row in the history", the_row, 60, alive=client.alive)
    # The history popup grows into place; the picture waits for it to hold still.
    client.wait_for("the history at rest", lambda c: c.under("UIPlayerProfileHistoryPopupView") and c.name == "Close")
    hands.shoot("profile_history")


def chat(hands_a, hands_b):
    """A writes first; B reads it and answers; A reads the answer."""
    a, b = hands_a.client, hands_b.client
    hands_a.tap(a.wait_for_name("Chat", 30, under="UIGameLobbyPlayersPopupView"))
    say(hands_a, a, "Wool for ore?")
    hands_a.tap(a.wait_for_name("Close", 30, under="UIChatPopupView"))
    hands_b.tap(b.wait_for_name("Chat", 30, under="UIGameLobbyPlayersPopupView"))
    b.wait_for_text("A's line with B", "UIChatPopupView", lambda t: "Wool for ore?" in t, 30)
    # The chat grows into place as it opens; the picture waits for it to hold still.
    b.wait_for_name("Close", 30, under="UIChatPopupView")
    hands_b.shoot("lobby_chat")
    say(hands_b, b, "Deal after the dice")
    hands_b.tap(b.wait_for_name("Close", 30, under="UIChatPopupView"))
    hands_a.tap(a.wait_for_name("Chat", 30, under="UIGameLobbyPlayersPopupView"))
    a.wait_for_text("B's line with A", "UIChatPopupView", lambda t: "Deal after the dice" in t, 30)
    hands_a.tap(a.wait_for_name("Close", 30, under="UIChatPopupView"))


def spent_by_kind(*players):
    """Where each window's time went, and how long its dice took to come to rest."""
    for hands in players:
        spent = ", ".join(f"{kind} {seconds:.0f} s" for kind, seconds in sorted(hands.client.spent.items()))
        rolls = sorted(hands.roll_times)
        rest = f"; dice at rest after {rolls[len(rolls) // 2]:.1f} s (median), {rolls[-1]:.1f} s (longest)" if rolls else ""
        print(f"{hands.client.home.name}: {hands.turns} turns, {hands.taps} taps; {spent}{rest}", flush=True)


def main():
    parser = desktop.script_arguments()
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--minutes", type=float, default=10)
    args = parser.parse_args()
    shots = desktop.fresh_shots(args.shots)

    started = time.monotonic()
    # The computer player's steps are the rules' own pauses for a watching player; a tenth of them keeps the
    # windows' turns, not the computer's, the measure of the test's time.
    run = desktop.Run("bh_e2e_online_", args.backend, ("--bot-step-scale", "0.1"))
    a = run.client(args.client, "a", shots / "a")
    b = run.client(args.client, "b", shots / "b")
    trace_file = open(run.folder / "taps.log", "w")

    def trace(line):
        trace_file.write(f"{time.monotonic() - started:8.2f} {line}\n")
        trace_file.flush()
    hands_a = player.Player(a, random.Random(args.seed), trace)
    hands_b = player.Player(b, random.Random(args.seed + 1), trace)
    passed = False
    try:
        for client in run.clients:
            client.start()
        a.move(0, 0)
        b.move(WINDOW[0], 0)
        hands_a.sign_in_as_guest()
        hands_b.sign_in_as_guest()
        names = [my_name(a), my_name(b)]
        print("players:", names, flush=True)

        code = make_lobby(hands_a, a)
        join_by_code(hands_b, b, code)
        a.wait_for_text("B's seat on A's page", "UIGameLobbyPlayersPopupView", lambda t: t == names[1], 60)
        b.wait_for_text("A's seat on B's page", "UIGameLobbyPlayersPopupView", lambda t: t == names[0], 60)
        add_computer(hands_a, a, b)
        chat(hands_a, hands_b)
        hands_a.tap(a.wait_for_name("Start", 30, under="UIGameLobbyPlayersPopupView"))
        hands_b.tap(b.wait_for_name("Ready", 30, under="UIGameLobbyPlayersPopupView"))
        for client in run.clients:
            client.wait_for_name("Build", 120, under="UIGameHudView")
        print(f"both on the board after {time.monotonic() - started:.0f} s", flush=True)

        play_both((hands_a, hands_b), desktop.Deadline(args.minutes * 60))
        print(f"the game ended after {time.monotonic() - started:.0f} s", flush=True)
        spent_by_kind(hands_a, hands_b)
        for hands in (hands_a, hands_b):
            history_shows_the_game(hands, hands.client)
        faults = hands_a.text_faults + hands_b.text_faults
        if faults:
            raise desktop.DriveError("texts on the way:\n" + "\n".join(faults))
        run.close()
        passed = True
        print(f"done in {time.monotonic() - started:.0f} s; screenshots in {shots}")
    except desktop.DriveError as error:
        spent_by_kind(hands_a, hands_b)
        run.show_failure(error)
    finally:
        trace_file.close()
        run.end(passed)
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
