#!/usr/bin/env python3
"""Settings kept across a restart, in the real window: a guest turns the sound off and picks a second language in
the main menu's settings by clicks, closes the window, starts the client again on the same data folder and finds
itself signed in again without a question, the main menu in that language, the language box naming it and the
sound switch off.
    settings_restart.py --client BRIMHOLT --backend BRIMHOLT_BACKEND --assets ASSETS --shots FOLDER
The second language is a test locale made beside a copy of the bundled assets: each word of every English text
spelt backwards, so the texts keep their widths and the test can tell which language a text is in."""

import json
import random
import re
import shutil
import subprocess
import sys
import time
from pathlib import Path

# No bytecode beside the sources.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
import desktop  # noqa: E402
import player  # noqa: E402

TEST_LOCALE = {"code": "xt", "name": "Backwards"}
# Markup and placeholders stay as they are; only runs of letters are turned.
WORD = re.compile(r"<[^>]*>|\{[^}]*\}|[A-Za-z]+")


def backwards(text):
    return WORD.sub(lambda m: m.group(0) if m.group(0)[0] in "<{" else m.group(0)[::-1], text)


def assets_with_test_locale(assets, folder):
    """The bundled assets, linked, with the string tables copied and given the test locale."""
    folder.mkdir(parents=True)
    for entry in Path(assets).iterdir():
        if entry.name != "strings":
            (folder / entry.name).symlink_to(entry.resolve())
    strings = folder / "strings"
    strings.mkdir()
    english = {}
    for table in Path(assets, "strings").glob("*.json"):
        data = json.loads(table.read_text(encoding="utf-8"))
        if table.name == "locales.json":
            data.append(TEST_LOCALE)
        else:
            english.update({f"{table.stem}.{k}": v for k, v in data["en"].items()})
            data[TEST_LOCALE["code"]] = {k: backwards(v) for k, v in data["en"].items()}
        (strings / table.name).write_text(json.dumps(data, ensure_ascii=False, indent=2), encoding="utf-8")
    return folder, english


def menu_language(client, english):
    """Which language the main menu's own texts are in: "en", the test locale's code, or what it cannot tell."""
    words = [t.text for t in client.texts() if t.under("UIMainMenuView") and re.search("[A-Za-z]{3}", t.text)]
    known = set(english.values())
    turned = {backwards(v) for v in known} - known
    in_english = [w for w in words if w in known and w not in turned]
    in_test = [w for w in words if w in turned]
    if in_english and not in_test:
        return "en"
    if in_test and not in_english:
        return TEST_LOCALE["code"]
    return f"unclear: {words}"


def pixel(shot_rows, x, y):
    row = shot_rows[y]
    return tuple(row[x * 3:x * 3 + 3])


def switch_colour(client, name):
    """The colour in the middle of a switch of the settings popup, as the window shows it."""
    control = client.wait_for_name(name, 30, under="UIMainSettingsPopupView")
    # The popup's show animation, then the switch's colour change, which the report does not show.
    client.still()
    time.sleep(desktop.scaled(0.6))
    dump = subprocess.run(["xwd", "-silent", "-id", client.window_id()], capture_output=True, check=True)
    _, _, rows = desktop.xwd_to_rgb(dump.stdout)
    return pixel(rows, control.x + control.w // 2, control.y + control.h // 2)


def caption_of(client):
    shown = [t.text for t in client.texts() if t.under("Language") and t.under("UIMainSettingsPopupView")
             and t.path.endswith("/Caption")]
    return shown[0] if shown else None


def back_key(client):
    """Escape closes the popup on top; at the main menu it asks whether to quit, and again closes that question."""
    client.tap(client.wait_for_name("NewGame", 30, under="UIMainMenuView"))
    client.wait_for_name("Live", 30, under="UINewGamePopupView")
    client.key("Escape")
    closed = lambda: not any(c.on_top and c.under("UINewGamePopupView") for c in client.controls())
    try:
        desktop.wait_until("the new game popup to close", closed, 15, alive=client.alive)
    except desktop.DriveError:
        return ["Escape did not close the new game popup"]
    client.wait_for_name("MyGames", 30, under="UIMainMenuView")
    client.key("Escape")
    try:
        client.wait_for_text("the question whether to quit", "UIPopupView", lambda t: "exit" in t.lower(), 15)
    except desktop.DriveError:
        return ["Escape at the main menu did not ask whether to quit"]
    client.key("Escape")
    gone = lambda: not client.texts_under("UIPopupView")
    try:
        desktop.wait_until("the question to close", gone, 15, alive=client.alive)
    except desktop.DriveError:
        return ["Escape did not close the question whether to quit"]
    client.wait_for_name("MyGames", 30, under="UIMainMenuView")
    return []


def main():
    args = desktop.script_arguments("--assets").parse_args()
    shots = desktop.fresh_shots(args.shots)

    runtime = desktop.temporary_folder("bh_e2e_locale_")
    assets, english = assets_with_test_locale(args.assets, runtime / "assets")
    run = desktop.Run("bh_e2e_settings_", args.backend, ["--assets", str(assets)])
    client = run.client(args.client, "home", shots, [str(assets)])
    found = []
    try:
        client.start()
        hands = player.Player(client, random.Random(1))
        hands.sign_in_as_guest()
        if menu_language(client, english) != "en":
            found.append(f"the first start is not in English: {menu_language(client, english)}")
        found += back_key(client)
        hands.open_main_settings()
        sound_on = switch_colour(client, "Sound")
        client.screenshot("settings_before")
        hands.tap(client.wait_for_name("Sound", 30, under="UIMainSettingsPopupView"))
        sound_off = switch_colour(client, "Sound")
        if sound_off == sound_on:
            found.append(f"the sound switch looks the same after a click: {sound_on}")
        choice = hands.open_list("Language", "Item 1", "UIMainSettingsPopupView")
        hands.tap(choice)
        wait = lambda: caption_of(client) == TEST_LOCALE["name"]
        desktop.wait_until("the chosen language's name in the box", wait, 30, alive=client.alive)
        client.screenshot("settings_changed")
        hands.tap(client.wait_for_name("Close", 30, under="UIMainSettingsPopupView"))
        client.wait_for_name("MyGames", 30, under="UIMainMenuView")
        # The screens take the chosen language's texts when they are next made, at the latest at the next start.
        code = client.close()
        if code != 0:
            found.append(f"the client ended with {code} when its window was closed")

        # The same player on the same device: no sign-in screen, the settings as they were left.
        client.start()
        client.wait_for_name("MyGames", 120, under="UIMainMenuView")
        if any(c.name == "Guest" for c in client.controls()):
            found.append("the second start asked for a sign-in")
        client.screenshot("second_start")
        client.still()
        language = menu_language(client, english)
        if language != TEST_LOCALE["code"]:
            found.append(f"the main menu after the restart is not in the chosen language: {language}")
        found += desktop.text_problems(client.texts(), "the main menu after the restart")
        hands.open_main_settings()
        client.screenshot("settings_after_restart")
        if caption_of(client) != TEST_LOCALE["name"]:
            found.append(f"the language box shows {caption_of(client)!r} after the restart")
        kept = switch_colour(client, "Sound")
        if kept != sound_off:
            found.append(f"the sound switch shows {kept} after the restart, not {sound_off} (off)")
        hands.tap(client.wait_for_name("Close", 30, under="UIMainSettingsPopupView"))
        code = client.close()
        if code != 0:
            found.append(f"the client ended with {code} when its window was closed the second time")
    except desktop.DriveError as error:
        found.append(f"the drive failed: {error}")
        print(client.report.read_text() if client.report.exists() else "(no report)", file=sys.stderr)
    finally:
        for problem in found:
            print(problem, file=sys.stderr)
        run.end(passed=not found)
        if not found:
            shutil.rmtree(runtime, ignore_errors=True)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
