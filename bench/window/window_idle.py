#!/usr/bin/env python3
"""What the client costs while nothing happens, in a real X window against the local back end: the share of one core
the brimholt process takes, from its user and system time in /proc, on the main menu and in an online game while the
other player has the turn. Two windows sign in as guests; one makes a lobby, the other joins it by its invite code,
and both go to the board; the window whose turn it is not is the one measured, as is the other, which has the turn
and waits for its player's tap. Each window keeps the control report that the clicks are placed by; the game is
measured once more after both windows are asked to stop reporting (SIGUSR1), and the main menu once more after a
restart without it, as a player runs the client.
    window_idle.py --client BRIMHOLT --backend BRIMHOLT_BACKEND [--seconds S]
Run it under an X server two windows wide (xvfb-run -s "-screen 0 2560x720x24"); xdotool clicks and finds the windows. SDL_RENDER_DRIVER picks the renderer; it
is SDL's software renderer unless set."""

import argparse
import os
import re
import signal
import subprocess
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "e2e"))
import desktop  # noqa: E402

# Time the screen is left to come to rest (show animations, the first pictures) before it is measured.
SETTLE_SECONDS = 3
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    """The process's user and system time so far, all its threads, in seconds."""
    stat = Path(f"/proc/{pid}/stat").read_text()
    fields = stat[stat.rindex(")") + 2:].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def core_shares(clients, seconds):
    """Each client's share of one core over the same seconds, in percent."""
    time.sleep(SETTLE_SECONDS)
    for client in clients:
        client.alive()
    begun = time.monotonic()
    before = [cpu_seconds(c.process.pid) for c in clients]
    time.sleep(seconds)
    after = [cpu_seconds(c.process.pid) for c in clients]
    spent = time.monotonic() - begun
    for client in clients:
        client.alive()
    return [100 * (a - b) / spent for a, b in zip(after, before)]


def sign_in_as_guest(client):
    client.tap(client.wait_for_name("Guest", 120))
    return client.wait_for_name("MyGames", 120, under="UIMainMenuView")


def make_lobby(client):
    """A custom lobby on the first map; its invite code."""
    client.tap(client.wait_for_name("NewGame", 60, under="UIMainMenuView"))
    client.tap(client.wait_for_name("Custom", 30))
    client.wait_for_text("the first map's preview", "PreviewName", lambda t: bool(t.strip()), 60)
    client.tap(client.wait_for_name("Select", 30, under="UIGameLobbySelectMapPopupView"))
    client.tap(client.wait_for_name("Create", 30, under="UIGameLobbySettingsPopupView"))
    client.wait_for_name("Chat", 60, under="UIGameLobbyPlayersPopupView")
    shown = client.wait_for_text("the invite code", "InviteCode", lambda t: re.search(r"\b[A-Z0-9]{6}\b", t), 30)
    return re.search(r"\b[A-Z0-9]{6}\b", shown).group(0)


def join_by_code(client, code):
    client.tap(client.wait_for_name("NewGame", 60, under="UIMainMenuView"))
    client.tap(client.wait_for_name("Lobbies", 30))
    client.tap(client.wait_for_name("Code", 30, under="UIJoinGamesPopupView"))
    client.type_text(code)
    client.tap(client.wait_for_name("JoinCode", 30, under="UIJoinGamesPopupView"))
    client.wait_for_name("Chat", 60, under="UIGameLobbyPlayersPopupView")


def has_the_turn(client):
    """The turn button names the opponent's turn while it is not this window's."""
    labels = [t.text for t in client.texts() if t.under("EndTurn") and t.under("UIGameHudView")]
    return labels and not any("pponent" in text for text in labels)


def waits_for_the_other(client):
    labels = [t.text for t in client.texts() if t.under("EndTurn") and t.under("UIGameHudView")]
    return any("pponent" in text for text in labels)


def start_without_report(client):
    """Starts the client as Client.start does, less the control report."""
    env = dict(os.environ, HOME=str(client.home), XDG_DATA_HOME=str(client.home / "data"),
               XDG_CACHE_HOME=str(client.home / "cache"), SDL_VIDEODRIVER="x11",
               SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
    client.log = open(client.home / "client.log", "ab")
    client.process = subprocess.Popen([client.binary, "--server-url", client.url], stdout=client.log,
                                      stderr=subprocess.STDOUT, env=env)
    client.window = None
    client.window_id()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--client", required=True)
    parser.add_argument("--backend", required=True)
    parser.add_argument("--seconds", type=float, default=10)
    args = parser.parse_args()
    os.environ.setdefault("SDL_RENDER_DRIVER", "software")

    run = desktop.Run("bh_window_idle_", args.backend)
    a = run.client(args.client, "a", run.folder / "shots_a")
    b = run.client(args.client, "b", run.folder / "shots_b")
    passed = False
    try:
        for client in run.clients:
            client.start()
        a.move(0, 0)
        b.move(1280, 0)
        sign_in_as_guest(a)
        sign_in_as_guest(b)
        menu = core_shares([a, b], args.seconds)
        print(f"main menu, with the control report: {menu[0]:.1f} % and {menu[1]:.1f} % of one core "
              f"over {args.seconds:.0f} s", flush=True)

        code = make_lobby(a)
        join_by_code(b, code)
        a.tap(a.wait_for_name("Start", 30, under="UIGameLobbyPlayersPopupView"))
        b.tap(b.wait_for_name("Ready", 30, under="UIGameLobbyPlayersPopupView"))
        for client in run.clients:
            client.wait_for_name("Build", 120, under="UIGameHudView")
        desktop.wait_until("one window waiting for the other's turn",
                           lambda: any(waits_for_the_other(c) for c in run.clients), 60)
        waiting = next(c for c in run.clients if waits_for_the_other(c))
        playing = b if waiting is a else a
        game = core_shares([waiting, playing], args.seconds)
        if not waits_for_the_other(waiting) or has_the_turn(waiting):
            raise desktop.DriveError("the turn moved while the windows were measured")
        print(f"game, waiting for the other player: {game[0]:.1f} % of one core; the other window, its turn "
              f"untouched: {game[1]:.1f} %", flush=True)

        # The same game as a player runs it: both windows are asked to stop their control reports (the other
        # player still does not move, so the turn stays where it was checked).
        for client in run.clients:
            client.process.send_signal(signal.SIGUSR1)
        game = core_shares([waiting, playing], args.seconds)
        print(f"game without the control report, waiting for the other player: {game[0]:.1f} % of one core; "
              f"the other window, its turn untouched: {game[1]:.1f} %", flush=True)

        # The main menu once more, as a player runs the client: no control report; the guest signs in by itself.
        a.close()
        start_without_report(a)
        time.sleep(SETTLE_SECONDS)
        alone = core_shares([a], args.seconds)
        print(f"main menu, without the control report: {alone[0]:.1f} % of one core", flush=True)
        run.close()
        passed = True
    except desktop.DriveError as error:
        run.show_failure(error)
    finally:
        run.end(passed)
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
