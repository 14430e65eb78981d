"""A player's hands on the client window: what to tap on each screen, decided from the control report alone."""

import time

import desktop

# Where the client's screens live under the canvas: Canvas/Persistent/GUI/<layer>/<view>/...
VIEW_DEPTH = 4
SETTLE = 0.4  # seconds after a tap before the report is read again


def view_of(control):
    parts = control.path.split("/")
    return parts[VIEW_DEPTH] if len(parts) > VIEW_DEPTH else ""


class Player:
    def __init__(self, client, rng):
        self.client = client
        self.rng = rng
        self.seen_screens = set()
        self.pieces_tried = set()
        self.short_of_resources = False
        self.taps = 0
        # What each new screen showed wrong in its texts, once each.
        self.text_faults = []

    # --- looking

    def top(self):
        return [c for c in self.client.controls() if c.on_top]

    def note_screen(self, controls):
        """Saves the window the first time a set of views shows (the debug panel's corner aside)."""
        every = sorted({view_of(c) for c in self.client.controls()} - {"DebugPanel", ""})
        if every != getattr(self, "last_views", None):
            self.last_views = every
            print("views:", ", ".join(every), "| on top:", ", ".join(sorted({view_of(c) for c in controls})),
                  flush=True)
        views = sorted({view_of(c) for c in controls} - {"DebugPanel", ""})
        key = tuple(views)
        if key and key not in self.seen_screens:
            self.seen_screens.add(key)
            time.sleep(0.3)  # let the show animation finish
            name = "+".join(v.replace("View", "") for v in views)[:80]
            self.client.screenshot(name)
            for fault in desktop.text_problems(self.client.texts(), name):
                if fault not in self.text_faults:
                    self.text_faults.append(fault)

    def tap(self, control):
        self.client.tap(control)
        self.taps += 1
        time.sleep(SETTLE)

    # --- the way to the game

    def sign_in_as_guest(self):
        guest = self.client.wait_for_name("Guest", 120)
        self.note_screen(self.top())
        self.tap(guest)
        self.client.wait_for_name("MyGames", 120, under="UIMainMenuView")
        self.note_screen(self.top())

    def open_local_game(self):
        """The my-games list makes up its games anew each time; any active one starts a local game."""
        for _ in range(8):
            self.tap(self.client.wait_for_name("MyGames", 30, under="UIMainMenuView"))
            self.client.wait_for_name("History", 30, under="UIMyGamesPopupView")
            try:
                play = self.client.wait_for_name("Select", 5, under="UIMyGamesPopupView")
            except desktop.DriveError:
                self.tap(self.client.wait_for_name("Close", 10, under="UIMyGamesPopupView"))
                continue
            self.note_screen(self.top())
            self.tap(play)
            self.client.wait_for_name("Build", 120, under="UIGameHudView")
            return
        raise desktop.DriveError("no list of my games offered an active game in eight openings")

    # --- the game

    def play_to_the_end(self, deadline):
        """Plays until the game-completed screen shows; returns how many of my turns ended."""
        self.start_playing()
        while time.monotonic() < deadline:
            if self.step():
                return self.turns
        raise desktop.DriveError(f"no game-completed screen before the deadline, after {self.turns} turns of mine")

    def start_playing(self):
        self.turns = 0
        self.tried_building = False
        self.idle_since = time.monotonic()

    def game_completed(self, controls):
        return any(view_of(c) == "UIGameCompletedPopupView" for c in controls)

    def step(self, wait=0.25):
        """One look and at most one tap; whether the game-completed screen shows. Another window's player may take
        its turn between two steps."""
        controls = self.top()
        self.note_screen(controls)
        if self.game_completed(controls):
            return True
        action = self.choose(controls, self.tried_building)
        if action is None:
            if time.monotonic() - self.idle_since > 240:
                raise desktop.DriveError("nothing to tap for four minutes: " +
                                         ", ".join(sorted({c.path for c in controls})))
            time.sleep(wait)
            return False
        kind, control = action
        self.idle_since = time.monotonic()
        if kind == "build":
            self.tried_building = True
        elif kind == "end turn":
            self.tried_building = False
            self.short_of_resources = False
            self.turns += 1
        self.tap(control)
        return False

    def choose(self, controls, tried_building):
        """The next tap as (kind, control), or None to wait."""
        named = lambda name, view=None: [c for c in controls if c.name == name and (view is None or c.under(view))]
        on_board = lambda layer: [c for c in controls if c.under("mapContent") and c.under(layer)]

        # A question about a piece just placed, or the choice between a road and a bridge.
        for name in ("Confirm", "Road"):
            found = named(name, "Bubbles")
            if found:
                return "confirm", found[-1]
        # A piece this player cannot pay for asks for a trade: it declines, and places nothing more this turn.
        if any(view_of(c) == "UIAutoTradePopupView" for c in controls):
            self.short_of_resources = True
            return self.leave_other_popup(controls)
        # Offered corners and edges: the set-up's heat map, then the pieces previewed on the board.
        layers = ("heatmap",) if self.short_of_resources else ("heatmap", "previews", "previewRoads", "roadPlaces")
        for layer in layers:
            offered = on_board(layer)
            if offered:
                return "place", self.rng.choice(offered)
        discard = self.discard_choice(controls)
        if discard is not None:
            return discard
        popup = self.build_popup_choice(controls)
        if popup is not None:
            return popup
        dice = named("Dice", "DiceCorner")
        if dice:
            return "roll", dice[-1]
        build = named("Build", "UIGameHudView")
        if build and not tried_building and named("EndTurn", "UIGameHudView"):
            return "build", build[-1]
        end = named("EndTurn", "UIGameHudView")
        if end:
            return "end turn", end[-1]
        return self.leave_other_popup(controls)

    def build_popup_choice(self, controls):
        inside = [c for c in controls if view_of(c) == "UIBuildPopupView"]
        if not inside:
            self.pieces_tried = set()
            return None
        # Each piece once, the most valuable first: one that can be paid for puts its places on the board.
        for name in ("City", "Village", "Road"):
            if name in self.pieces_tried:
                continue
            for c in inside:
                if c.name == name:
                    self.pieces_tried.add(name)
                    return "build piece", c
        for c in inside:
            if c.name in ("Back", "Close"):
                return "close", c
        return None

    def discard_choice(self, controls):
        """A seven took half of a large hand: cards from the hand until the popup's button takes a tap."""
        inside = [c for c in controls if view_of(c) == "UICardDiscardsPopupView"]
        if not inside:
            return None
        hand = [c for c in inside if c.name == "TradeSlot" and (c.under("Resources") or c.under("Commodities"))]
        buttons = [c for c in inside if c.name == "Discard"]
        if buttons:
            return "discard", buttons[-1]
        if hand:
            return "discard a card", self.rng.choice(hand)
        return None

    def leave_other_popup(self, controls):
        """A popup the game put up that this player has nothing to do in: its confirming or closing control."""
        popups = [c for c in controls if c.under("Popup") and not c.under("Bubbles")]
        for name in ("Ok", "Confirm", "Continue", "Close", "Back"):
            for c in popups:
                if c.name == name:
                    return "leave popup", c
        return None
