#!/usr/bin/env python3
"""Writes the chests' pictures under data/Art/Chests in the style of data/Art/README.md.

The port's four chest kinds (Free, Bronze, Silver, Gold), each a big picture (160 px) and a small
one (64 px), in the form of the race chests beside them; every kind's opened chest (<Kind>_Open,
160 px, the race chests' too: the lid swung back, the dark inside with its coins), which the chest
screen's model swaps in when it opens; and the chest screen's parts: the four
rarity headers (nine-sliced planks), the stage behind the chest, the glow of an opened chest, the
premium button, the "no ad" cover of the ad button and the tap ring of the chest buttons over the
port.

Run from anywhere: python3 tools/ArtGen/ChestArt.py. It overwrites the files it makes and nothing
else.
"""

import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
OUT = ROOT / "data" / "Art" / "Chests"

INK = "#24324a"
FOAM = "#e8f6fa"
SAND = "#f2d398"
WOOD = "#b07a4a"
WOOD_DARK = "#7a4e2d"
ORANGE = "#f39c40"
GOLD = "#f7c948"
CREAM = "#fff4dc"
COPPER = "#c98b52"
STONE = "#9aa5b1"
PURPLE = "#8e5cc4"
GRASS_DARK = "#4a9a4f"
RED = "#e05a47"

# body, lid, band, lock per kind.
KINDS = {
    "Free": (WOOD, SAND, STONE, CREAM),
    "Bronze": (WOOD, COPPER, ORANGE, CREAM),
    "Silver": (WOOD_DARK, STONE, FOAM, CREAM),
    "Gold": (WOOD_DARK, GOLD, ORANGE, PURPLE),
}


# The race chests' colours as their pictures have them (only their opened pictures are made here).
RACE_KINDS = {
    "Race_1st": (WOOD, GOLD, ORANGE, CREAM),
    "Race_2nd": (WOOD, "#d5dbe1", STONE, CREAM),
    "Race_3rd": (WOOD_DARK, COPPER, WOOD, CREAM),
}


def f(v):
    return f"{v:.1f}"


def chest(size, body, lid, band, lock):
    k = size / 160.0
    stroke = 4 if size >= 100 else 3
    thin = 3 if size >= 100 else 2
    s = lambda v: f(v * k)
    return "\n".join([
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {size} {size}" width="{size}" height="{size}">',
        f'<ellipse cx="{s(80)}" cy="{s(150)}" rx="{s(70)}" ry="{s(8)}" fill="{INK}" opacity="0.35"/>',
        f'<rect x="{s(14)}" y="{s(64)}" width="{s(132)}" height="{s(80)}" rx="{s(6)}" fill="{body}" '
        f'stroke="{INK}" stroke-width="{stroke}"/>',
        f'<path d="M{s(14)} {s(64)} Q{s(80)} {s(8)} {s(146)} {s(64)} Z" fill="{lid}" stroke="{INK}" '
        f'stroke-width="{stroke}" stroke-linejoin="round"/>',
        f'<rect x="{s(70)}" y="{s(30)}" width="{s(20)}" height="{s(114)}" fill="{band}" stroke="{INK}" '
        f'stroke-width="{thin}"/>',
        f'<rect x="{s(66)}" y="{s(74)}" width="{s(28)}" height="{s(26)}" rx="{s(4)}" fill="{lock}" '
        f'stroke="{INK}" stroke-width="{thin}"/>',
        "</svg>",
        "",
    ])


def open_chest(body, lid, band, lock):
    """The chest of chest() with its lid swung back: the lid's underside stands above the body (its
    rim in the lid's colour, its inside shaded), the body's dark inside shows coins, and the lock's
    hasp hangs from the rim."""
    return "\n".join([
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 160 160" width="160" height="160">',
        f'<ellipse cx="80" cy="150" rx="70" ry="8" fill="{INK}" opacity="0.35"/>',
        # The lid, leaning back: its rim, then its shaded inside.
        f'<path d="M22 60 L34 12 Q80 2 126 12 L138 60 Z" fill="{lid}" stroke="{INK}" stroke-width="4" '
        'stroke-linejoin="round"/>',
        f'<path d="M34 56 L43 22 Q80 14 117 22 L126 56 Z" fill="{INK}" opacity="0.35"/>',
        f'<rect x="72" y="10" width="16" height="48" fill="{band}" stroke="{INK}" stroke-width="3"/>',
        # The open top: the dark inside and the coins heaped in it.
        f'<path d="M14 66 L24 52 H136 L146 66 Z" fill="{INK}" stroke="{INK}" stroke-width="4" '
        'stroke-linejoin="round"/>',
        f'<circle cx="50" cy="54" r="10" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>',
        f'<circle cx="80" cy="48" r="12" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>',
        f'<circle cx="110" cy="54" r="10" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>',
        f'<circle cx="66" cy="58" r="9" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>',
        f'<circle cx="94" cy="58" r="9" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>',
        f'<circle cx="80" cy="48" r="5" fill="{ORANGE}"/>',
        # The body, its band and the hasp.
        f'<rect x="14" y="64" width="132" height="80" rx="6" fill="{body}" stroke="{INK}" stroke-width="4"/>',
        f'<rect x="70" y="64" width="20" height="80" fill="{band}" stroke="{INK}" stroke-width="3"/>',
        f'<rect x="68" y="64" width="24" height="20" rx="4" fill="{lock}" stroke="{INK}" stroke-width="3"/>',
        "</svg>",
        "",
    ])


def plank(fill, line):
    return "\n".join([
        '<svg xmlns="http://www.w3.org/2000/svg" width="120" height="56" viewBox="0 0 120 56" '
        'data-border="30 20 30 20">',
        f'  <rect x="3" y="8" width="114" height="45" rx="14" fill="{INK}" opacity="0.35"/>',
        f'  <rect x="3" y="3" width="114" height="45" rx="14" fill="{fill}" stroke="{INK}" stroke-width="4"/>',
        f'  <path d="M18 13 H102" stroke="{line}" stroke-width="3" stroke-linecap="round" opacity="0.7"/>',
        "</svg>",
        "",
    ])


def stage():
    return "\n".join([
        '<svg xmlns="http://www.w3.org/2000/svg" width="310" height="310" viewBox="0 0 310 310">',
        f'  <circle cx="155" cy="155" r="150" fill="{SAND}" opacity="0.55"/>',
        f'  <circle cx="155" cy="155" r="112" fill="{CREAM}" opacity="0.8"/>',
        f'  <ellipse cx="155" cy="250" rx="110" ry="16" fill="{INK}" opacity="0.2"/>',
        "</svg>",
        "",
    ])


def glow():
    rays = []
    for i in range(12):
        rays.append(f'<path d="M155 155 L{f(155 + 150 * _cos(i * 30 - 6))} {f(155 + 150 * _sin(i * 30 - 6))} '
                    f'L{f(155 + 150 * _cos(i * 30 + 6))} {f(155 + 150 * _sin(i * 30 + 6))} Z" fill="{GOLD}" '
                    f'opacity="0.55"/>')
    return "\n".join([
        '<svg xmlns="http://www.w3.org/2000/svg" width="310" height="310" viewBox="0 0 310 310">',
        *("  " + r for r in rays),
        f'  <circle cx="155" cy="155" r="70" fill="{CREAM}" opacity="0.7"/>',
        "</svg>",
        "",
    ])


def _cos(deg):
    return math.cos(math.radians(deg))


def _sin(deg):
    return math.sin(math.radians(deg))


def premium_button():
    return "\n".join([
        '<svg xmlns="http://www.w3.org/2000/svg" width="120" height="60" viewBox="0 0 120 60" '
        'data-border="26 26 26 26">',
        f'  <rect x="3" y="7" width="114" height="50" rx="20" fill="{INK}" opacity="0.35"/>',
        f'  <rect x="3" y="3" width="114" height="50" rx="20" fill="{PURPLE}" stroke="{INK}" stroke-width="4"/>',
        f'  <path d="M18 14 H102" stroke="{FOAM}" stroke-width="4" stroke-linecap="round" opacity="0.6"/>',
        "</svg>",
        "",
    ])


def no_ad():
    return "\n".join([
        '<svg xmlns="http://www.w3.org/2000/svg" width="120" height="60" viewBox="0 0 120 60" '
        'data-border="26 26 26 26">',
        f'  <rect x="3" y="3" width="114" height="50" rx="20" fill="{STONE}" opacity="0.75" stroke="{INK}" '
        'stroke-width="4"/>',
        "</svg>",
        "",
    ])


def tap_ring():
    return "\n".join([
        '<svg xmlns="http://www.w3.org/2000/svg" width="170" height="150" viewBox="0 0 170 150">',
        f'  <ellipse cx="85" cy="75" rx="78" ry="66" fill="none" stroke="{GOLD}" stroke-width="6" '
        'stroke-dasharray="18 12" opacity="0.85"/>',
        f'  <circle cx="148" cy="22" r="16" fill="{RED}" stroke="{INK}" stroke-width="3"/>',
        f'  <rect x="145" y="11" width="6" height="14" rx="2" fill="{CREAM}"/>',
        f'  <circle cx="148" cy="31" r="3" fill="{CREAM}"/>',
        "</svg>",
        "",
    ])


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, colours in KINDS.items():
        (OUT / f"{name}.svg").write_text(chest(160, *colours))
        (OUT / f"{name}_Small.svg").write_text(chest(64, *colours))
    for name, colours in {**KINDS, **RACE_KINDS}.items():
        (OUT / f"{name}_Open.svg").write_text(open_chest(*colours))
    headers = {"Free": (STONE, FOAM), "Basic": (COPPER, SAND), "Epic": (PURPLE, FOAM), "Legendary": (ORANGE, GOLD)}
    for name, (fill, line) in headers.items():
        (OUT / f"Header_{name}.svg").write_text(plank(fill, line))
    (OUT / "Stage.svg").write_text(stage())
    (OUT / "Glow.svg").write_text(glow())
    (OUT / "Button_Premium.svg").write_text(premium_button())
    (OUT / "NoAd.svg").write_text(no_ad())
    (OUT / "Tap.svg").write_text(tap_ring())


if __name__ == "__main__":
    main()
