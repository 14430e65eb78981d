#!/usr/bin/env python3
"""Draws the board's pictures as SVG under assets/sprites/: the pieces in every player colour (each with its shape
cue: a house for a village, towers for a city, a ring for a wall, a dome for a metropolis), the ports with their
resource glyph, the tile markers, spots, water and shore. Run it again after changing a colour or a shape; the
output is checked in."""

import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
INK = "#1b1f2a"
SIZE = 256


def svg(body, size=SIZE):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}">\n{body}</svg>\n')


def write(relative, text):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def hexagon(inset=4.0, size=SIZE):
    c = size / 2
    r = c - inset
    pts = []
    for i in range(6):
        a = math.radians(60 * i - 90)
        pts.append(f"{c + r * math.cos(a):.1f},{c + r * math.sin(a):.1f}")
    return " ".join(pts)


def darker(colour, factor=0.62):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#{:02x}{:02x}{:02x}".format(int(r * factor), int(g * factor), int(b * factor))


# --- pieces: the owner's colour fills the middle of every piece, so colour and shape both tell them apart.

def village(fill):
    return svg(f'  <polygon points="40,124 128,44 216,124 196,124 196,212 60,212 60,124" fill="{fill}" '
               f'stroke="{INK}" stroke-width="14" stroke-linejoin="round"/>\n'
               f'  <rect x="112" y="160" width="32" height="52" fill="{INK}"/>\n')


def city(fill):
    return svg(f'  <path d="M28,220 V92 H52 V70 H72 V92 H92 V40 H118 V60 H138 V40 H164 V92 H184 V70 H204 V92 H228 '
               f'V220 Z" fill="{fill}" stroke="{INK}" stroke-width="14" stroke-linejoin="round"/>\n'
               f'  <rect x="56" y="176" width="24" height="44" fill="{INK}"/>\n'
               f'  <rect x="176" y="176" width="24" height="44" fill="{INK}"/>\n')


def city_wall(fill):
    return svg(f'  <circle cx="128" cy="128" r="104" fill="none" stroke="{INK}" stroke-width="44"/>\n'
               f'  <circle cx="128" cy="128" r="104" fill="none" stroke="{fill}" stroke-width="26"/>\n'
               + "".join(f'  <rect x="{128 + 104 * math.cos(math.radians(a + 22.5)) - 9:.1f}" '
                         f'y="{128 + 104 * math.sin(math.radians(a + 22.5)) - 9:.1f}" width="18" height="18" '
                         f'fill="{INK}"/>\n' for a in range(0, 360, 45)))


def metropolis(fill):
    return svg(f'  <path d="M36,220 V140 H60 A68,68 0 0 1 196,140 H220 V220 Z" fill="{fill}" stroke="{INK}" '
               f'stroke-width="14" stroke-linejoin="round"/>\n'
               f'  <rect x="120" y="28" width="16" height="48" fill="{INK}"/>\n'
               f'  <circle cx="128" cy="26" r="14" fill="{fill}" stroke="{INK}" stroke-width="8"/>\n'
               f'  <rect x="112" y="176" width="32" height="44" fill="{INK}"/>\n')


def road(fill):
    return svg(f'  <rect x="104" y="8" width="48" height="240" rx="12" fill="{fill}" stroke="{INK}" '
               f'stroke-width="10"/>\n')


def bridge(fill):
    planks = "".join(f'  <rect x="84" y="{y}" width="88" height="18" fill="{INK}" fill-opacity="0.5"/>\n'
                     for y in range(24, 240, 44))
    return svg(f'  <rect x="84" y="8" width="88" height="240" rx="10" fill="{fill}" stroke="{INK}" '
               f'stroke-width="10"/>\n{planks}')


PIECES = {"village": village, "city": city, "city_wall": city_wall, "metropolis": metropolis, "road": road,
          "bridge": bridge}


def player_colours():
    with open(os.path.join(ROOT, "config", "player_colors.json"), encoding="utf-8") as f:
        colours = {c["Id"]: c["Color"] for c in json.load(f)["Colors"]}
    with open(os.path.join(ROOT, "config", "buildings.json"), encoding="utf-8") as f:
        buildings = json.load(f)["Buildings"]
    for building in buildings:
        for style in building["Styles"]:
            name = os.path.splitext(style["Sprite"])[0] + ".svg"
            piece = os.path.basename(name).rsplit("_", 1)[0]
            yield name, PIECES[piece](colours[style["ColorId"]])


# --- ports: a round sign with the glyph of the resource they trade.

GLYPHS = {
    "wood": f'<polygon points="128,52 176,132 146,132 180,188 76,188 110,132 80,132" fill="#2e7d32"/>'
            f'<rect x="118" y="188" width="20" height="26" fill="#6d4c41"/>',
    "clay": f'<rect x="64" y="84" width="60" height="34" fill="#c1440e"/><rect x="132" y="84" width="60" '
            f'height="34" fill="#c1440e"/><rect x="96" y="126" width="64" height="34" fill="#c1440e"/>'
            f'<rect x="64" y="168" width="60" height="34" fill="#c1440e"/><rect x="132" y="168" width="60" '
            f'height="34" fill="#c1440e"/>',
    "sheep": f'<circle cx="110" cy="130" r="34" fill="#f2f2f2"/><circle cx="146" cy="124" r="36" '
             f'fill="#f2f2f2"/><circle cx="128" cy="150" r="32" fill="#f2f2f2"/><circle cx="186" cy="118" '
             f'r="18" fill="{INK}"/><rect x="104" y="172" width="10" height="30" fill="{INK}"/>'
             f'<rect x="146" y="172" width="10" height="30" fill="{INK}"/>',
    "wheat": "".join(f'<ellipse cx="{128 + dx}" cy="{y}" rx="12" ry="20" fill="#f9a825"/>'
                     for y in (72, 104, 136) for dx in (-16, 16))
             + '<rect x="123" y="60" width="10" height="140" fill="#c17900"/>',
    "ore": '<polygon points="72,176 100,96 150,80 190,126 176,180" fill="#78909c"/>'
           '<polygon points="100,96 150,80 140,126" fill="#b0bec5"/>',
    "generic": '<text/><circle cx="96" cy="128" r="22" fill="#f2b705"/><circle cx="160" cy="128" r="22" '
               'fill="#f2b705"/><rect x="120" y="120" width="16" height="16" fill="#f2b705"/>',
    "random": '<path d="M96,100 A32,32 0 1 1 140,130 V156" fill="none" stroke="#f2b705" stroke-width="22" '
              'stroke-linecap="round"/><circle cx="140" cy="194" r="13" fill="#f2b705"/>',
}


def port(glyph):
    return svg(f'  <circle cx="128" cy="128" r="112" fill="#f2e6c9" stroke="{INK}" stroke-width="14"/>\n'
               f'  {glyph}\n')


# --- board parts

def culture(glyph):
    return svg(f'  <circle cx="128" cy="128" r="116" fill="#1b1f2a"/>\n  {glyph}\n')


BOARD = {
    "hex_mask.svg": svg(f'  <polygon points="{hexagon()}" fill="#ffffff"/>\n'),
    "number_badge.svg": svg(f'  <circle cx="128" cy="128" r="118" fill="#f2e6c9" stroke="{INK}" '
                            f'stroke-width="10"/>\n'),
    "water_1.svg": svg(f'  <polygon points="{hexagon(0)}" fill="#285f93"/>\n'),
    "water_2.svg": svg(f'  <polygon points="{hexagon(0)}" fill="#245787"/>\n'),
    "water_3.svg": svg(f'  <polygon points="{hexagon(0)}" fill="#21517f"/>\n'),
    "shore.svg": svg(f'  <polygon points="{hexagon(0)}" fill="#e3cf9a"/>\n'),
    "wave_1.svg": svg('  <path d="M20,150 Q70,100 128,150 T236,150" fill="none" stroke="#ffffff" '
                      'stroke-width="18" stroke-linecap="round"/>\n'),
    "wave_2.svg": svg('  <path d="M30,120 Q80,70 128,120 Q176,170 226,120" fill="none" stroke="#ffffff" '
                      'stroke-width="16" stroke-linecap="round"/>\n'),
    "wave_3.svg": svg('  <path d="M40,140 Q90,100 140,140" fill="none" stroke="#ffffff" stroke-width="18" '
                      'stroke-linecap="round"/><path d="M120,180 Q170,140 220,180" fill="none" stroke="#ffffff" '
                      'stroke-width="14" stroke-linecap="round"/>\n'),
    "port_link.svg": svg(f'  <rect x="0" y="0" width="256" height="256" fill="#c9a26b" stroke="{INK}" '
                         f'stroke-width="12"/>\n'),
    "corner_spot.svg": svg('  <circle cx="128" cy="128" r="50" fill="#f2b705" fill-opacity="0.85" '
                           f'stroke="{INK}" stroke-width="12"/>\n'),
    "edge_spot.svg": svg('  <rect x="104" y="56" width="48" height="144" rx="20" fill="#f2b705" '
                         f'fill-opacity="0.85" stroke="{INK}" stroke-width="10"/>\n'),
    "road.svg": svg('  <rect x="0" y="0" width="256" height="256" fill="#ffffff"/>\n'),
    "road_background.svg": svg(f'  <rect x="0" y="0" width="256" height="256" fill="{INK}"/>\n'),
    "bridge.svg": svg('  <rect x="0" y="0" width="256" height="256" fill="#ffffff"/>\n'
                      + "".join(f'  <rect x="0" y="{y}" width="256" height="14" fill="{INK}" '
                                f'fill-opacity="0.45"/>\n' for y in range(20, 256, 40))),
    "marker_background.svg": svg(f'  <circle cx="128" cy="128" r="118" fill="#ffffff" stroke="{INK}" '
                                 f'stroke-width="12"/>\n'),
    # Crossed swords: a raid on the tile.
    "raid.svg": svg(f'  <g stroke="{INK}" stroke-width="30" stroke-linecap="round">'
                    '<line x1="70" y1="70" x2="186" y2="186"/><line x1="186" y1="70" x2="70" y2="186"/></g>\n'
                    '  <g stroke="#f2f2f2" stroke-width="14" stroke-linecap="round">'
                    '<line x1="70" y1="70" x2="186" y2="186"/><line x1="186" y1="70" x2="70" y2="186"/></g>\n'),
    # A shield: the tile is immune to raids.
    "immunity.svg": svg(f'  <path d="M128,20 L220,56 V128 C220,184 180,222 128,240 C76,222 36,184 36,128 V56 Z" '
                        f'fill="#2e75b6" stroke="{INK}" stroke-width="14"/>\n'
                        '  <path d="M88,130 L118,160 L172,100" fill="none" stroke="#f2f2f2" stroke-width="20" '
                        'stroke-linecap="round" stroke-linejoin="round"/>\n'),
    # A sack of coins: the merchant.
    "merchant.svg": svg(f'  <path d="M100,60 L156,60 L140,88 C200,110 214,200 180,220 H76 C42,200 56,110 116,88 Z" '
                        f'fill="#c9a26b" stroke="{INK}" stroke-width="12" stroke-linejoin="round"/>\n'
                        f'  <circle cx="128" cy="160" r="28" fill="#f2b705" stroke="{INK}" stroke-width="8"/>\n'),
    "raid_preview.svg": svg('  <circle cx="128" cy="128" r="110" fill="#c0392b" fill-opacity="0.35" '
                            'stroke="#c0392b" stroke-width="14"/>\n'),
    "unraid_preview.svg": svg('  <circle cx="128" cy="128" r="110" fill="#2e75b6" fill-opacity="0.35" '
                              'stroke="#f2f2f2" stroke-width="14"/>\n'),
    "merchant_preview.svg": svg('  <circle cx="128" cy="128" r="110" fill="#f2b705" fill-opacity="0.35" '
                                'stroke="#f2b705" stroke-width="14"/>\n'),
    "culture_science.svg": culture('<path d="M108,50 H148 V110 L196,200 H60 L108,110 Z" fill="#4caf50"/>'),
    "culture_commerce.svg": culture('<circle cx="128" cy="128" r="70" fill="#f2b705"/>'),
    "culture_politics.svg": culture('<polygon points="56,180 56,90 92,130 128,70 164,130 200,90 200,180" '
                                    'fill="#2e75b6"/>'),
}


def main():
    for name, text in player_colours():
        write(name, text)
    for name, glyph in GLYPHS.items():
        write(f"sprites/ports/{name}.svg", port(glyph.replace("<text/>", "")))
    for name, text in BOARD.items():
        write(f"sprites/board/{name}", text)


if __name__ == "__main__":
    main()
