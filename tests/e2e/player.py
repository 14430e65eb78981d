"""A player's hands on the client window: what to tap on each screen, decided from the control report alone."""

import re
import time

import desktop

# Where the client's screens live under the canvas: Canvas/Persistent/GUI/<layer>/<view>/...
VIEW_DEPTH = 4
# Roads a turn, roads toward each new village, and bank trades a turn toward a city or a village.
ROADS_PER_TURN = 2
ROADS_PER_VILLAGE = 2
TRADES_PER_TURN = 4
# The middle of the board's free area in a 1280x720 window, between the HUD's panels.
WINDOW_MIDDLE = (560, 380)


def view_of(control):
    parts = control.path.split("/")
    return parts[VIEW_DEPTH] if len(parts) > VIEW_DEPTH else ""


def number_in(texts, part):
    """The number the first shown text under part holds, or None."""
    for t in texts:
        if t.under(part):
            match = re.match(r"^\s*(-?\d+)", t.text)
            if match:
                return int(match.group(1))
    return None


class Player:
    def __init__(self, client, rng, trace=None):
        self.client = client
        self.rng = rng
        self.trace = trace
        self.seen_screens = set()
        self.taps = 0
        self.turns = 0
        # What each new screen showed wrong in its texts, once each.
        self.text_faults = []
        # Seconds from each tap on the dice to their faces beside the turn button.
        self.roll_times = []
        self.rolled_at = None
        self.trade_asked = False
        self.roads_built = 0
        self.villages_built = 0
        self.reset_turn()

    # --- looking

    def look(self):
        """The controls on top and the shown texts, once the screen is at rest."""
        controls, texts = self.client.settled()
        return [c for c in controls if c.on_top], texts

    def top(self):
        return self.look()[0]

    def note_screen(self, controls, texts=None):
        """Saves the window the first time a set of views shows (the testers' corner aside)."""
        views = sorted({view_of(c) for c in controls} - {"DebugPanel", ""})
        key = tuple(views)
        if key and key not in self.seen_screens:
            self.seen_screens.add(key)
            name = "+".join(v.replace("View", "") for v in views)[:80]
            self.client.screenshot(name)
            if texts is None:
                texts = self.client.texts()
            for fault in desktop.text_problems(texts, name):
                if fault not in self.text_faults:
                    self.text_faults.append(fault)

    def shoot(self, name):
        """Saves the window as it is now, and what its texts show wrong."""
        self.client.screenshot(name)
        for fault in desktop.text_problems(self.client.texts(), name):
            if fault not in self.text_faults:
                self.text_faults.append(fault)

    def tap(self, control, kind="tap", answer=1.0):
        if self.trace is not None:
            self.trace(f"{self.client.home.name} {kind}: {control.path.split('/', 4)[-1]}")
        self.client.tap(control, answer)
        self.taps += 1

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

    def open_list(self, box, item, under):
        """Taps a drop-down until its list shows the item, as a player taps again when a press went astray; returns
        the item."""
        for _ in range(3):
            self.tap(self.client.wait_for_name(box, 30, under=under))
            try:
                return self.client.wait_for(f"{item} in the list",
                                            lambda c: c.under("Dropdown List") and c.name == item, 5)
            except desktop.DriveError:
                if any(c.under("Dropdown List") for c in self.client.controls()):
                    raise
        raise desktop.DriveError(f"three taps on {box} opened no list with {item}")

    def choose_in_list(self, box, label, under):
        """Opens a drop-down and taps the item that shows the label."""
        self.open_list(box, "Item 0", under)
        for text in self.client.texts():
            if text.under("Dropdown List") and text.text == label:
                item = text.path.split("/")[-2]
                self.tap(self.client.wait_for(f"the item {label}",
                                              lambda c: c.under("Dropdown List") and c.name == item, 10))
                return
        raise desktop.DriveError(f"no item {label!r} in the list {box}")

    def open_main_settings(self):
        """The main menu's settings popup; returns its language box."""
        self.tap(self.client.wait_for_name("Settings", 60, under="UIMainMenuView"))
        return self.client.wait_for_name("Language", 30, under="UIMainSettingsPopupView")

    # --- the game

    def play_to_the_end(self, deadline):
        """Plays until the game-completed screen shows or the desktop.Deadline passes; returns how many of my turns
        ended."""
        self.start_playing()
        while not deadline.passed():
            if self.step():
                return self.turns
        raise desktop.DriveError(f"no game-completed screen before the deadline, after {self.turns} turns of mine")

    def start_playing(self):
        self.turns = 0
        self.idle_since = time.monotonic()

    def reset_turn(self):
        """What this player has done in the turn under way."""
        self.military_taps = 0
        self.military_upgraded = False
        self.trades = 0
        self.roads = 0
        self.unaffordable = set()
        self.placing = None
        self.drags = 0

    def game_completed(self, controls):
        return any(view_of(c) == "UIGameCompletedPopupView" for c in controls)

    def step(self, idle=0.25):
        """One look and at most one tap; whether the game-completed screen shows. Another window's player may take
        its turn between two steps."""
        controls, texts = self.look()
        self.note_screen(controls, texts)
        if self.game_completed(controls):
            return True
        if self.rolled_at is not None and any(t.under("DicesLog") for t in texts):
            self.roll_times.append(time.monotonic() - self.rolled_at)
            self.rolled_at = None
        action = self.choose(controls, texts)
        if action is None and self.reveal_covered_offer():
            return False
        if action is None:
            if time.monotonic() - self.idle_since > desktop.scaled(240):
                raise desktop.DriveError("nothing to tap for four minutes: " +
                                         ", ".join(sorted({c.path for c in controls})))
            self.client.changed_since(self.client.report_text(), idle)
            return False
        kind, control = action
        self.idle_since = time.monotonic()
        if kind == "roll":
            self.rolled_at = time.monotonic()
        if kind == "end turn":
            self.turns += 1
            if self.trace is not None and self.turns % 5 == 0:
                self.trace(f"{self.client.home.name} after {self.turns} turns: " + ", ".join(
                    f"{k} {v:.0f} s" for k, v in sorted(self.client.spent.items())))
        self.tap(control, kind)
        if kind.startswith("build "):
            # The question about the piece comes back from the game; the board's places stay meanwhile.
            self.awaited(lambda c, t: any(x.under("Bubbles") or view_of(x) == "UIAutoTradePopupView" for x in c))
        elif kind == "end turn":
            self.awaited(lambda c, t: not self.my_turn(t) or not [x for x in c if x.name == "EndTurn"])
        return False

    def awaited(self, answered, timeout=3):
        """Waits a few seconds for the screen's answer to a tap."""
        deadline = time.monotonic() + desktop.scaled(timeout)
        while time.monotonic() < deadline:
            controls, texts = self.client.report_now()
            if answered([c for c in controls if c.on_top], texts):
                return True
            self.client.changed_since(self.client.report_text(), 0.3)
        return False

    def choose(self, controls, texts):
        """The next tap as (kind, control), or None to wait."""
        named = lambda name, view=None: [c for c in controls if c.name == name and (view is None or c.under(view))]
        on_board = lambda layer: [c for c in controls if c.under("mapContent") and c.under(layer)]

        # A question about a piece just placed, or the choice between a road and a bridge.
        for name in ("Confirm", "Road"):
            found = named(name, "Bubbles")
            if found:
                self.trade_asked = False
                self.drags = 0
                if self.placing == "road":
                    self.roads += 1
                    self.roads_built += 1
                elif self.placing == "village":
                    self.villages_built += 1
                return "confirm", found[-1]
        for choice in (self.auto_trade_choice, self.discard_choice, self.military_choice, self.build_popup_choice):
            found = choice(controls, texts)
            if found is not None:
                return found
        # The set-up's heat map of corners, and its roads.
        offered = on_board("heatmap")
        if offered:
            return "place", self.inland_corner(offered, [t for t in texts if t.under("hexes")])
        # The set-up is over once this player has rolled the dice.
        setup = self.rolled_at is None and not self.roll_times and not named("Dice", "DiceCorner")
        offered = on_board("previewRoads")
        if setup and offered:
            roads = [c for c in offered if c.name == "road"]
            return "place", self.rng.choice(roads or offered)
        dice = named("Dice", "DiceCorner")
        if dice:
            self.reset_turn()
            return "roll", dice[-1]
        end = named("EndTurn", "UIGameHudView")
        if end and self.my_turn(texts):
            # The dice's result brings the places to build on, before the dice on the board come to rest; the HUD's
            # popups open only once they have.
            at_rest = any(t.under("DicesLog") for t in texts)
            offered = on_board("previews") + on_board("previewRoads")
            if not at_rest and not offered and self.rolled_at is not None and time.monotonic() - self.rolled_at < 2:
                return None
            # While the realm is weaker than the barbarians, their attack razes a city of the weakest: the
            # military step comes before the city it would lose.
            military = named("Military", "UIGameHudView")
            if military and self.realm_short(texts) and self.wants_military(texts):
                if not at_rest:
                    return None
                self.military_taps += 1
                return "military", military[-1]
            place = self.place_to_build(offered)
            if place is not None:
                self.placing = place.name
                return "build " + place.name, place
            if military and self.wants_military(texts):
                # The HUD's popups wait for the dice to come to rest: worth the wait while cities stand undefended.
                if not at_rest:
                    return None if self.realm_short(texts) or not self.strongest(texts) else ("end turn", end[-1])
                self.military_taps += 1
                return "military", military[-1]
            return "end turn", end[-1]
        return self.leave_other_popup(controls)

    def reveal_covered_offer(self):
        """When every place the board offers lies under the HUD's panels or beyond the window's edge, drags the board
        to bring the nearest into the middle, as a player does; whether it dragged. A few drags a turn at most."""
        layers = ("heatmap", "previewRoads", "previews")
        offered = [c for c in self.client.controls() if c.under("mapContent") and any(c.under(l) for l in layers)]
        if not offered or any(c.on_top for c in offered) or self.drags >= 3:
            return False
        middle = (WINDOW_MIDDLE[0], WINDOW_MIDDLE[1])
        nearest = min(offered, key=lambda c: (c.tap_x - middle[0]) ** 2 + (c.tap_y - middle[1]) ** 2)
        step = lambda d: max(-300, min(300, d))
        end = (middle[0] + step(middle[0] - nearest.tap_x), middle[1] + step(middle[1] - nearest.tap_y))
        self.drags += 1
        if self.trace is not None:
            self.trace(f"{self.client.home.name} drag: {middle} -> {end} toward {nearest.path.split('/')[-2]}")
        self.client.drag(middle, end)
        # The board glides on for a moment after the finger lets go.
        self.client.changed_since(self.client.report_text(), 1.0)
        return True

    def place_to_build(self, offered):
        """The board shows every place this player's pieces may go, paid for or not: a city first, then a village,
        then a road toward new corners when no village place is offered; a wall or a bridge never."""
        of = lambda name: [c for c in offered if c.name == name]
        for name in ("city", "village"):
            if of(name) and name not in self.unaffordable:
                return self.rng.choice(of(name))
        # Roads only as far as new villages need them: the board offers a village's place only once it can be
        # paid for, and roads built meanwhile take the brick and lumber a village needs.
        roads_wanted = self.roads_built < ROADS_PER_VILLAGE * (self.villages_built + 1) or self.turns % 4 == 0
        if of("road") and "road" not in self.unaffordable and self.roads < ROADS_PER_TURN and roads_wanted and not (
                of("village") and self.trades < TRADES_PER_TURN):
            return self.rng.choice(of("road"))
        return None

    def inland_corner(self, corners, numbers):
        """One of the set-up's corners nearest the middle of the land: it borders three tiles, and its roads stay
        on the land in the window's middle, not at a coast under the HUD where only bridges lead on."""
        if not numbers:
            return self.rng.choice(corners)
        mx = sum(t.x + t.w / 2 for t in numbers) / len(numbers)
        my = sum(t.y + t.h / 2 for t in numbers) / len(numbers)
        # Clear of the HUD's panels along the window's edges, where a piece's next places lie covered.
        clear = [c for c in corners if 160 <= c.tap_y <= 540 and 120 <= c.tap_x <= 1100] or corners
        nearest = sorted(clear, key=lambda c: (c.tap_x - mx) ** 2 + (c.tap_y - my) ** 2)
        return self.rng.choice(nearest[:3])

    def my_turn(self, texts):
        """The turn button names the opponent's turn while it is not mine."""
        label = [t.text for t in texts if t.under("EndTurn") and t.under("UIGameHudView")]
        return not any("pponent" in text for text in label)

    def wants_military(self, texts):
        """A military step while it can be paid for and the realm is not stronger than the barbarians: the realm's
        loss razes cities, and the strongest player's win is worth a point."""
        if self.military_upgraded or self.military_taps >= 3 or not any(t.under("MilitaryWarning") for t in texts):
            return False
        realm = number_in([t for t in texts if t.path.endswith("/Barbarians/Realm/Value")], "Realm")
        barbarians = number_in([t for t in texts if t.path.endswith("/Barbarians/Barbarians/Value")], "Barbarians")
        return realm is None or barbarians is None or realm <= barbarians or not self.strongest(texts)

    def strongest(self, texts):
        """Whether this player's military alone is above the rest of the realm's: a lost attack of the
        barbarians is worth a point to the single strongest."""
        mine = number_in([t for t in texts if t.path.endswith("/Military/Strength/Count")], "Military")
        realm = number_in([t for t in texts if t.path.endswith("/Barbarians/Realm/Value")], "Realm")
        return mine is not None and realm is not None and mine > realm - mine

    def realm_short(self, texts):
        realm = number_in([t for t in texts if t.path.endswith("/Barbarians/Realm/Value")], "Realm")
        barbarians = number_in([t for t in texts if t.path.endswith("/Barbarians/Barbarians/Value")], "Barbarians")
        return realm is not None and barbarians is not None and realm < barbarians

    def military_choice(self, controls, texts):
        inside = [c for c in controls if view_of(c) == "UIMilitaryPopupView"]
        if not inside:
            return None
        upgrade = [c for c in inside if c.name == "Upgrade"]
        if upgrade and not self.military_upgraded:
            self.military_upgraded = True
            return "upgrade military", upgrade[-1]
        self.military_upgraded = True
        for c in inside:
            if c.name in ("Close", "Back"):
                return "close", c
        return None

    def auto_trade_choice(self, controls, texts):
        """A piece that cannot be paid for asks for a bank trade: the first offer for a city or a village, a few a
        turn; otherwise the popup is closed and the piece waits for a later turn."""
        inside = [c for c in controls if view_of(c) == "UIAutoTradePopupView"]
        if not inside:
            return None
        offers = [c for c in inside if c.name == "Offer"]
        if self.placing is not None and not self.trade_asked:
            # The piece confirmed was not paid for: it is not on the board.
            self.trade_asked = True
            if self.placing == "road":
                self.roads -= 1
                self.roads_built -= 1
            elif self.placing == "village":
                self.villages_built -= 1
        if offers and self.placing in ("city", "village") and self.trades < TRADES_PER_TURN:
            self.trades += 1
            return "bank trade", offers[0]
        if self.placing is not None:
            self.unaffordable.add(self.placing)
        for c in inside:
            if c.name in ("Close", "Back"):
                return "close", c
        return None

    def build_popup_choice(self, controls, texts):
        """The pieces are built from the board's offered places; a build popup is only closed."""
        inside = [c for c in controls if view_of(c) == "UIBuildPopupView"]
        for c in inside:
            if c.name in ("Back", "Close"):
                return "close", c
        return None

    def discard_choice(self, controls, texts):
        """A seven took half of a large hand: cards from the hand until the popup's button takes a tap."""
        inside = [c for c in controls if view_of(c) == "UICardDiscardsPopupView"]
        if not inside:
            return None
        hand = [c for c in inside if c.name == "TradeSlot" and (c.under("Resources") or c.under("Commodities"))]
        buttons = [c for c in inside if c.name == "Discard"]
        if buttons:
            return "discard", buttons[-1]
        # The card of which the hand holds most, read from the count on each card.
        counts = [(t, t.x, t.y) for t in texts if t.under("UICardDiscardsPopupView") and t.under("Counter")]
        held = []
        for slot in hand:
            for t, x, y in counts:
                if slot.x <= x < slot.x + slot.w and slot.y <= y < slot.y + slot.h and t.text.strip().isdigit():
                    if int(t.text) > 0:
                        held.append((int(t.text), slot))
        if held:
            return "discard a card", max(held, key=lambda pair: pair[0])[1]
        if hand:
            return "discard a card", self.rng.choice(hand)
        return None

    def leave_other_popup(self, controls):
        """A popup the game put up that this player has nothing to do in: its confirming or closing control."""
        popups = [c for c in controls if c.under("Popup") and not c.under("Bubbles")]
        for name in ("Ok", "Confirm", "Continue", "Select", "Close", "Back"):
            for c in popups:
                if c.name == name:
                    return "leave popup", c
        return None
