#!/usr/bin/env python3
"""The real client in a real X window plays a local game against the computer player to the game-completed screen,
driven only by mouse clicks injected into the X server where the client reports its controls: it signs in as a
guest, opens a local game from the main menu's my-games list, places its set-up pieces on the offered corners and
edges, then rolls, builds when it can and ends its turns. A screenshot of each new screen lands in the shots folder.
    local_game.py --client BRIMHOLT --backend BRIMHOLT_BACKEND --shots FOLDER [--seed N] [--minutes M]
(M: minutes a quiet machine would take; a loaded one gets longer)"""

import random
import sys
from pathlib import Path

# No bytecode beside the sources.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
import desktop  # noqa: E402
import player  # noqa: E402


def main():
    parser = desktop.script_arguments()
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--minutes", type=float, default=15)
    args = parser.parse_args()
    shots = desktop.fresh_shots(args.shots)
    run = desktop.Run("bh_e2e_local_", args.backend)
    client = run.client(args.client, "home", shots)
    passed = False
    try:
        client.start()
        hands = player.Player(client, random.Random(args.seed))
        hands.sign_in_as_guest()
        hands.open_local_game()
        turns = hands.play_to_the_end(desktop.Deadline(args.minutes * 60))
        print(f"the game ended after {turns} turns of mine; {client.shot_count} screenshots in {shots}")
        if hands.text_faults:
            raise desktop.DriveError("texts on the way:\n" + "\n".join(hands.text_faults))
        run.close()
        passed = True
    except desktop.DriveError as error:
        run.show_failure(error)
    finally:
        run.end(passed)
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
