#!/usr/bin/env python3
"""The real client in a real X window plays a local game against the computer player to the game-completed screen,
driven only by mouse clicks injected into the X server where the client reports its controls: it signs in as a
guest, opens a local game from the main menu's my-games list, places its set-up pieces on the offered corners and
edges, then rolls, builds when it can and ends its turns. A screenshot of each new screen lands in the shots folder.
    local_game.py --client BRIMHOLT --backend BRIMHOLT_BACKEND --shots FOLDER [--seed N] [--minutes M]"""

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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--client", required=True)
    parser.add_argument("--backend", required=True)
    parser.add_argument("--shots", required=True)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--minutes", type=float, default=15)
    args = parser.parse_args()

    shots = Path(args.shots)
    shots.mkdir(parents=True, exist_ok=True)
    for old in shots.glob("*.png"):
        old.unlink()
    runtime = desktop.temporary_folder("bh_e2e_local_")
    backend = desktop.Backend(args.backend, runtime / "backend")
    client = desktop.Client(args.client, backend.url, runtime / "home", args.shots)
    try:
        client.start()
        hands = player.Player(client, random.Random(args.seed))
        hands.sign_in_as_guest()
        hands.open_local_game()
        turns = hands.play_to_the_end(time.monotonic() + args.minutes * 60)
        print(f"the game ended after {turns} turns of mine; {client.shot_count} screenshots in {args.shots}")
        if hands.text_faults:
            raise desktop.DriveError("texts on the way:\n" + "\n".join(hands.text_faults))
        code = client.close()
        if code != 0:
            raise desktop.DriveError(f"the client ended with {code} when its window was closed")
        backend.stop()
        if backend.process.returncode != 0:
            raise desktop.DriveError(f"the back end ended with {backend.process.returncode}")
        shutil.rmtree(runtime, ignore_errors=True)
    except desktop.DriveError as error:
        print(f"FAILED: {error}", file=sys.stderr)
        try:
            client.screenshot("failure")
        except Exception:  # the window may be gone already
            pass
        print("the last control report:", file=sys.stderr)
        print(client.report.read_text() if client.report.exists() else "(none)", file=sys.stderr)
        print((client.home / "client.log").read_text(errors="replace")[-3000:], file=sys.stderr)
        print(f"the client's and the back end's folders are kept in {runtime}", file=sys.stderr)
        return 1
    finally:
        client.kill()
        backend.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
