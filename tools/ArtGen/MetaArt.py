#!/usr/bin/env python3
"""Writes the meta features' pictures under data/Art/ in the style of data/Art/README.md.

The artifacts (Art/Artifacts: seven types, each a big picture, a small icon and one picture per
rank on a disc of the rank's colour), the captains (Art/Captains: per settings entry two portraits,
the card's round badge and a big picture of both) and the boosters (Art/Boosters: a token per type,
big and small).

Run from anywhere: python3 tools/ArtGen/MetaArt.py. It overwrites the files it makes and nothing
else. Strokes stay 4 px at 1x on the big pictures and 3 px on the small ones.
"""

import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
ART = ROOT / "data" / "Art"

INK = "#24324a"
SKY = "#9fd8f0"
SEA_DEEP = "#1f6f8b"
SEA = "#3fa7c9"
FOAM = "#e8f6fa"
SAND = "#f2d398"
WOOD = "#b07a4a"
WOOD_DARK = "#7a4e2d"
GRASS = "#7cc26b"
GRASS_DARK = "#4a9a4f"
RED = "#e05a47"
ORANGE = "#f39c40"
GOLD = "#f7c948"
CREAM = "#fff4dc"
COPPER = "#c98b52"
STONE = "#9aa5b1"
PURPLE = "#8e5cc4"
# Iron: Stone's darker half, for metal that lies on Stone.
IRON = "#7d8894"


def svg(size, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}">\n{body}</svg>\n')


def write(path, text):
    file = ART / (path + ".svg")
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text)


def group(body, scale=1.0, dx=0.0, dy=0.0):
    return f'<g transform="translate({dx:g} {dy:g}) scale({scale:g})">\n{body}</g>\n'


def shadow(body):
    """The drop shadow of a drawing: the same shapes in Ink at 35 %, 3 px lower."""
    return body  # shapes draw their own shadows where they need one


# ---- artifacts: each drawn in a 100 x 100 box, strokes of width w -------------------------------

def scythe(w):
    return (f'<path d="M34 92 C40 66 52 38 64 14" fill="none" stroke="{INK}" stroke-width="{w + 8}" '
            f'stroke-linecap="round"/>\n'
            f'<path d="M34 92 C40 66 52 38 64 14" fill="none" stroke="{WOOD}" stroke-width="8" '
            f'stroke-linecap="round"/>\n'
            f'<path d="M40 62 L54 66" stroke="{INK}" stroke-width="{w + 6}" stroke-linecap="round"/>\n'
            f'<path d="M40 62 L54 66" stroke="{WOOD_DARK}" stroke-width="6" stroke-linecap="round"/>\n'
            f'<path d="M64 14 C44 6 18 12 6 34 C24 24 44 24 62 30 Z" fill="{STONE}" stroke="{INK}" '
            f'stroke-width="{w}" stroke-linejoin="round"/>\n'
            f'<path d="M56 18 C42 14 26 18 18 26" fill="none" stroke="{FOAM}" stroke-width="3" '
            f'stroke-linecap="round"/>\n')


def plough(w):
    return (f'<path d="M22 22 L44 52" stroke="{INK}" stroke-width="{w + 6}" stroke-linecap="round"/>\n'
            f'<path d="M22 22 L44 52" stroke="{WOOD_DARK}" stroke-width="6" stroke-linecap="round"/>\n'
            f'<path d="M12 34 L36 58" stroke="{INK}" stroke-width="{w + 6}" stroke-linecap="round"/>\n'
            f'<path d="M12 34 L36 58" stroke="{WOOD_DARK}" stroke-width="6" stroke-linecap="round"/>\n'
            f'<rect x="26" y="48" width="56" height="14" rx="5" fill="{WOOD}" stroke="{INK}" '
            f'stroke-width="{w}" transform="rotate(18 54 55)"/>\n'
            f'<path d="M70 60 L94 82 L64 86 Z" fill="{STONE}" stroke="{INK}" stroke-width="{w}" '
            f'stroke-linejoin="round"/>\n'
            f'<circle cx="34" cy="78" r="12" fill="{WOOD}" stroke="{INK}" stroke-width="{w}"/>\n'
            f'<circle cx="34" cy="78" r="4" fill="{INK}"/>\n')


def horseshoe(w):
    shoe = "M28 16 C8 44 16 88 50 88 C84 88 92 44 72 16"
    holes = "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="{INK}"/>\n'
                    for x, y in ((22, 38), (22, 60), (78, 38), (78, 60), (36, 78), (64, 78)))
    return (f'<path d="{shoe}" fill="none" stroke="{INK}" stroke-width="{18 + 2 * w}" '
            f'stroke-linecap="round"/>\n'
            f'<path d="{shoe}" fill="none" stroke="{IRON}" stroke-width="18" stroke-linecap="round"/>\n'
            f'<path d="M30 22 C18 42 20 62 28 72" fill="none" stroke="{FOAM}" stroke-width="4" '
            f'stroke-linecap="round"/>\n' + holes)


def saddle(w):
    return (f'<path d="M62 62 L64 84" stroke="{INK}" stroke-width="{w + 5}" stroke-linecap="round"/>\n'
            f'<path d="M62 62 L64 84" stroke="{WOOD_DARK}" stroke-width="5" stroke-linecap="round"/>\n'
            f'<path d="M54 84 H74 L70 94 H58 Z" fill="{STONE}" stroke="{INK}" stroke-width="{w}" '
            f'stroke-linejoin="round"/>\n'
            f'<path d="M8 44 C22 26 38 40 50 40 C62 40 76 22 92 38 C90 60 74 72 50 72 C28 72 12 62 8 44 Z" '
            f'fill="{WOOD}" stroke="{INK}" stroke-width="{w}" stroke-linejoin="round"/>\n'
            f'<path d="M20 48 C32 58 68 58 80 46" fill="none" stroke="{WOOD_DARK}" stroke-width="5" '
            f'stroke-linecap="round"/>\n'
            f'<path d="M78 36 C80 26 86 22 90 26" fill="none" stroke="{INK}" stroke-width="{w + 6}" '
            f'stroke-linecap="round"/>\n'
            f'<path d="M78 36 C80 26 86 22 90 26" fill="none" stroke="{WOOD_DARK}" stroke-width="6" '
            f'stroke-linecap="round"/>\n'
            f'<path d="M22 40 C28 36 34 38 40 40" fill="none" stroke="{SAND}" stroke-width="4" '
            f'stroke-linecap="round"/>\n')


def compass(w):
    return (f'<circle cx="50" cy="12" r="7" fill="none" stroke="{INK}" stroke-width="{w + 4}"/>\n'
            f'<circle cx="50" cy="12" r="7" fill="none" stroke="{GOLD}" stroke-width="4"/>\n'
            f'<circle cx="50" cy="56" r="38" fill="{GOLD}" stroke="{INK}" stroke-width="{w}"/>\n'
            f'<circle cx="50" cy="56" r="28" fill="{CREAM}" stroke="{ORANGE}" stroke-width="4"/>\n'
            f'<path d="M50 30 L58 56 L50 60 L42 56 Z" fill="{RED}" stroke="{INK}" stroke-width="3" '
            f'stroke-linejoin="round"/>\n'
            f'<path d="M50 82 L42 56 L50 52 L58 56 Z" fill="{STONE}" stroke="{INK}" stroke-width="3" '
            f'stroke-linejoin="round"/>\n'
            f'<circle cx="50" cy="56" r="4" fill="{INK}"/>\n'
            f'<path d="M24 40 A30 30 0 0 1 38 26" fill="none" stroke="{CREAM}" stroke-width="4" '
            f'stroke-linecap="round"/>\n')


def spyglass(w):
    body = (f'<rect x="6" y="40" width="30" height="22" rx="4" fill="{WOOD}" stroke="{INK}" '
            f'stroke-width="{w}"/>\n'
            f'<rect x="34" y="36" width="32" height="30" rx="4" fill="{COPPER}" stroke="{INK}" '
            f'stroke-width="{w}"/>\n'
            f'<rect x="64" y="32" width="28" height="38" rx="5" fill="{GOLD}" stroke="{INK}" '
            f'stroke-width="{w}"/>\n'
            f'<rect x="82" y="36" width="10" height="30" rx="4" fill="{SEA}" stroke="{INK}" '
            f'stroke-width="3"/>\n'
            f'<path d="M40 42 H60" stroke="{CREAM}" stroke-width="4" stroke-linecap="round"/>\n'
            f'<path d="M68 38 H80" stroke="{CREAM}" stroke-width="4" stroke-linecap="round"/>\n')
    return f'<g transform="rotate(-30 50 51)">\n{body}</g>\n'


def lantern(w):
    return (f'<path d="M38 18 C38 4 62 4 62 18" fill="none" stroke="{INK}" stroke-width="{w + 4}" '
            f'stroke-linecap="round"/>\n'
            f'<path d="M38 18 C38 4 62 4 62 18" fill="none" stroke="{STONE}" stroke-width="4" '
            f'stroke-linecap="round"/>\n'
            f'<path d="M28 28 L36 16 H64 L72 28 Z" fill="{WOOD_DARK}" stroke="{INK}" stroke-width="{w}" '
            f'stroke-linejoin="round"/>\n'
            f'<rect x="30" y="28" width="40" height="50" rx="6" fill="{GOLD}" stroke="{INK}" '
            f'stroke-width="{w}"/>\n'
            f'<path d="M50 40 C58 50 58 60 50 68 C42 60 42 50 50 40 Z" fill="{ORANGE}"/>\n'
            f'<path d="M50 50 C54 56 54 60 50 64 C46 60 46 56 50 50 Z" fill="{CREAM}"/>\n'
            f'<path d="M40 28 V78 M60 28 V78" stroke="{INK}" stroke-width="3"/>\n'
            f'<rect x="26" y="76" width="48" height="12" rx="4" fill="{WOOD_DARK}" stroke="{INK}" '
            f'stroke-width="{w}"/>\n')


ARTIFACTS = {
    "Scythe": scythe,
    "Plough": plough,
    "Horseshoe": horseshoe,
    "Saddle": saddle,
    "Compass": compass,
    "Spyglass": spyglass,
    "Lantern": lantern,
}

# The disc behind a rank's picture: the colour and its darker half, lowest rank first.
RANK_DISCS = [(STONE, "#7d8894"), (GRASS, GRASS_DARK), (SEA, SEA_DEEP), (PURPLE, "#6c3fa0"), (GOLD, ORANGE)]


def disc(size, fill, dark, rim=INK):
    c = size / 2
    r = size / 2 - 6
    return (f'<circle cx="{c:g}" cy="{c + 3:g}" r="{r:g}" fill="{INK}" opacity="0.35"/>\n'
            f'<circle cx="{c:g}" cy="{c:g}" r="{r:g}" fill="{fill}" stroke="{rim}" stroke-width="4"/>\n'
            f'<path d="M{c - r + 10:g} {c + 12:g} A{r - 10:g} {r - 10:g} 0 0 0 {c + r - 10:g} {c + 12:g}" '
            f'fill="none" stroke="{dark}" stroke-width="8" stroke-linecap="round"/>\n')


def write_artifacts():
    for name, draw in ARTIFACTS.items():
        item = draw(4)
        write(f"Artifacts/{name}", svg(128, disc(128, CREAM, SAND, COPPER) + group(item, 0.96, 16, 15)))
        # The small icon: the item alone, its strokes 3 px at 64 px.
        write(f"Artifacts/{name}_Small", svg(64, group(draw(4.7), 0.64, 0, 0)))
        for rank, (fill, dark) in enumerate(RANK_DISCS, start=1):
            write(f"Artifacts/{name}_{rank}", svg(128, disc(128, fill, dark) + group(item, 0.96, 16, 15)))


# ---- captains: a head and shoulders in an 80 x 80 box -------------------------------------------

SKINS = [SAND, COPPER]


def hat(kind, w):
    if kind == "Farm":
        return (f'<ellipse cx="40" cy="24" rx="30" ry="7" fill="{GOLD}" stroke="{INK}" stroke-width="{w}"/>\n'
                f'<path d="M26 24 C26 8 54 8 54 24 Z" fill="{GOLD}" stroke="{INK}" stroke-width="{w}" '
                f'stroke-linejoin="round"/>\n'
                f'<path d="M27 20 H53" stroke="{RED}" stroke-width="4"/>\n')
    if kind == "Stable":
        return (f'<path d="M22 26 C22 10 58 10 58 24 L66 28 C60 30 40 30 22 28 Z" fill="{WOOD}" '
                f'stroke="{INK}" stroke-width="{w}" stroke-linejoin="round"/>\n'
                f'<path d="M30 16 C38 12 48 12 54 16" fill="none" stroke="{WOOD_DARK}" stroke-width="3"/>\n')
    return (f'<path d="M20 26 C22 12 58 12 60 26 L64 28 H16 Z" fill="{INK}"/>\n'
            f'<path d="M24 24 C28 15 52 15 56 24 Z" fill="{CREAM}"/>\n'
            f'<circle cx="40" cy="21" r="3" fill="{GOLD}"/>\n')


COATS = {"Farm": (GRASS, GRASS_DARK), "Stable": (COPPER, WOOD_DARK), "Dock": (SEA_DEEP, INK)}


def portrait(kind, rank, look, w=4):
    coat, trim = COATS[kind]
    skin = SKINS[look % 2]
    parts = [f'<path d="M12 78 C12 58 26 50 40 50 C54 50 68 58 68 78 Z" fill="{coat}" stroke="{INK}" '
             f'stroke-width="{w}" stroke-linejoin="round"/>\n']
    if rank == "Deckhand":
        parts.append(f'<path d="M40 50 L34 62 L40 70 L46 62 Z" fill="{CREAM}" stroke="{INK}" stroke-width="3" '
                     f'stroke-linejoin="round"/>\n')
    elif rank == "Mate":
        parts.append(f'<path d="M30 52 L40 64 L50 52 L46 70 L40 66 L34 70 Z" fill="{RED}" stroke="{INK}" '
                     f'stroke-width="3" stroke-linejoin="round"/>\n')
    else:
        parts.append(f'<path d="M40 50 L34 62 L40 70 L46 62 Z" fill="{CREAM}" stroke="{INK}" stroke-width="3" '
                     f'stroke-linejoin="round"/>\n'
                     f'<rect x="14" y="58" width="14" height="6" rx="3" fill="{GOLD}" stroke="{INK}" '
                     f'stroke-width="2"/>\n'
                     f'<rect x="52" y="58" width="14" height="6" rx="3" fill="{GOLD}" stroke="{INK}" '
                     f'stroke-width="2"/>\n'
                     f'<circle cx="54" cy="70" r="4" fill="{PURPLE}" stroke="{GOLD}" stroke-width="2"/>\n')
    parts.append(f'<path d="M{34 - 0:g} 50 V44 H46 V50" fill="{skin}" stroke="{INK}" stroke-width="3"/>\n')
    parts.append(f'<circle cx="40" cy="34" r="14" fill="{skin}" stroke="{INK}" stroke-width="{w}"/>\n')
    parts.append(f'<circle cx="35" cy="33" r="2" fill="{INK}"/>\n<circle cx="45" cy="33" r="2" fill="{INK}"/>\n')
    if look % 2 == 1:
        parts.append(f'<path d="M27 36 C28 50 52 50 53 36 C48 42 32 42 27 36 Z" fill="{WOOD_DARK}" stroke="{INK}" '
                     f'stroke-width="3" stroke-linejoin="round"/>\n')
    else:
        parts.append(f'<path d="M35 41 C38 43 42 43 45 41" fill="none" stroke="{INK}" stroke-width="2.5" '
                     f'stroke-linecap="round"/>\n')
    parts.append(hat(kind, w))
    return "".join(parts)


BADGES = {"Deckhand": (SEA, SEA_DEEP, FOAM), "Mate": (GRASS, GRASS_DARK, CREAM), "Master": (PURPLE, "#6c3fa0", GOLD)}


def badge(rank, size):
    fill, dark, ring = BADGES[rank]
    c = size / 2
    r = size / 2 - 4
    return (f'<circle cx="{c:g}" cy="{c + 3:g}" r="{r:g}" fill="{INK}" opacity="0.35"/>\n'
            f'<circle cx="{c:g}" cy="{c:g}" r="{r:g}" fill="{fill}" stroke="{INK}" stroke-width="4"/>\n'
            f'<circle cx="{c:g}" cy="{c:g}" r="{r - 8:g}" fill="none" stroke="{ring}" stroke-width="3"/>\n'
            f'<path d="M{c - r + 12:g} {c + 14:g} A{r - 12:g} {r - 12:g} 0 0 0 {c + r - 12:g} {c + 14:g}" '
            f'fill="none" stroke="{dark}" stroke-width="6" stroke-linecap="round"/>\n')


def write_captains():
    for kind in ("Farm", "Stable", "Dock"):
        for rank in ("Deckhand", "Mate", "Master"):
            name = f"{kind}_{rank}"
            for look in (1, 2):
                write(f"Captains/{name}_{look}", svg(80, portrait(kind, rank, look - 1)))
            write(f"Captains/{name}_Small", svg(84, badge(rank, 84)))
            write(f"Captains/{name}", svg(128, badge(rank, 128) + group(portrait(kind, rank, 0), 1.3, 12, 10)))


# ---- boosters: a token with its symbol, in a 128 x 128 box --------------------------------------

def arrow(up, colour, x=92, y=30):
    d = (f"M{x} {y - 16} L{x + 16} {y + 2} H{x + 7} V{y + 18} H{x - 7} V{y + 2} H{x - 16} Z" if up else
         f"M{x} {y + 18} L{x + 16} {y} H{x + 7} V{y - 16} H{x - 7} V{y} H{x - 16} Z")
    return f'<path d="{d}" fill="{colour}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'


def crate(x=30, y=54, s=52):
    return (f'<rect x="{x}" y="{y}" width="{s}" height="{s}" rx="5" fill="{WOOD}" stroke="{INK}" stroke-width="4"/>\n'
            f'<path d="M{x + 4} {y + 4} L{x + s - 4} {y + s - 4} M{x + s - 4} {y + 4} L{x + 4} {y + s - 4}" '
            f'stroke="{WOOD_DARK}" stroke-width="5"/>\n'
            f'<rect x="{x}" y="{y}" width="{s}" height="{s}" rx="5" fill="none" stroke="{INK}" stroke-width="4"/>\n')


def coin(x=54, y=70, r=26):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="{GOLD}" stroke="{INK}" stroke-width="4"/>\n'
            f'<circle cx="{x}" cy="{y}" r="{r - 9}" fill="none" stroke="{ORANGE}" stroke-width="4"/>\n'
            f'<path d="M{x} {y - 10} V{y + 10}" stroke="{ORANGE}" stroke-width="5" stroke-linecap="round"/>\n')


def stopwatch(chevrons):
    """A stopwatch over as many speed chevrons as the booster is strong (2x two, 25x six)."""
    start = 64 - (12 * (chevrons - 1) + 8) / 2
    marks = "".join(f'<path d="M{start + 12 * i:g} 94 L{start + 8 + 12 * i:g} 101 L{start + 12 * i:g} 108" '
                    f'fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round" '
                    f'stroke-linejoin="round"/>\n'
                    for i in range(chevrons))
    return (f'<rect x="56" y="14" width="16" height="12" rx="3" fill="{STONE}" stroke="{INK}" stroke-width="4"/>\n'
            f'<circle cx="64" cy="56" r="32" fill="{CREAM}" stroke="{INK}" stroke-width="4"/>\n'
            f'<path d="M64 56 V36 M64 56 L80 64" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>\n'
            f'<circle cx="64" cy="56" r="4" fill="{RED}"/>\n' + marks)


def wheat():
    grains = "".join(f'<ellipse cx="{x}" cy="{y}" rx="6" ry="9" fill="{GOLD}" stroke="{INK}" stroke-width="3" '
                     f'transform="rotate({a} {x} {y})"/>\n'
                     for x, y, a in ((56, 34, -20), (70, 34, 20), (54, 50, -20), (72, 50, 20), (56, 66, -20),
                                     (70, 66, 20), (63, 24, 0)))
    return (f'<path d="M63 40 V108" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>\n'
            f'<path d="M63 40 V108" stroke="{GRASS_DARK}" stroke-width="4" stroke-linecap="round"/>\n' + grains)


def hourglass():
    return (f'<rect x="32" y="18" width="64" height="10" rx="4" fill="{WOOD_DARK}" stroke="{INK}" stroke-width="4"/>\n'
            f'<rect x="32" y="100" width="64" height="10" rx="4" fill="{WOOD_DARK}" stroke="{INK}" stroke-width="4"/>\n'
            f'<path d="M40 28 C40 52 56 56 56 64 C56 72 40 76 40 100 H88 C88 76 72 72 72 64 C72 56 88 52 88 28 Z" '
            f'fill="{FOAM}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'
            f'<path d="M48 36 H80 C76 48 68 52 64 58 C60 52 52 48 48 36 Z" fill="{SAND}"/>\n'
            f'<path d="M46 96 C50 84 58 80 64 78 C70 80 78 84 82 96 Z" fill="{SAND}"/>\n')


def sail(colour):
    return (f'<path d="M64 16 V104" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>\n'
            f'<path d="M64 16 V104" stroke="{WOOD_DARK}" stroke-width="4" stroke-linecap="round"/>\n'
            f'<path d="M68 22 C96 40 96 76 68 92 Z" fill="{colour}" stroke="{INK}" stroke-width="4" '
            f'stroke-linejoin="round"/>\n'
            f'<path d="M30 92 H100 L92 108 H38 Z" fill="{WOOD}" stroke="{INK}" stroke-width="4" '
            f'stroke-linejoin="round"/>\n'
            f'<path d="M18 40 H44 M12 56 H46 M20 72 H44" stroke="{FOAM}" stroke-width="5" stroke-linecap="round"/>\n')


def star(x=64, y=60, r=32, colour=GOLD):
    import math
    points = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * 0.45
        a = math.pi / 2 + i * math.pi / 5
        points.append(f"{x + rr * math.cos(a):.1f} {y - rr * math.sin(a):.1f}")
    return (f'<path d="M{" L".join(points)} Z" fill="{colour}" stroke="{INK}" stroke-width="4" '
            f'stroke-linejoin="round"/>\n')


def laurel():
    leaves = "".join(f'<ellipse cx="{x}" cy="{y}" rx="5" ry="10" fill="{GRASS}" stroke="{INK}" stroke-width="3" '
                     f'transform="rotate({a} {x} {y})"/>\n'
                     for x, y, a in ((26, 78, -40), (22, 60, -15), (26, 42, 15), (102, 78, 40), (106, 60, 15),
                                     (102, 42, -15)))
    return leaves


TOKEN = {  # symbol and the token's colour
    "Capacity": (lambda: crate(28, 46, 58) + arrow(True, GRASS, 96, 34), SEA),
    "Fame": (lambda: laurel() + star(64, 60, 34), PURPLE),
    "LoadSpeed": (lambda: crate(24, 56, 52) + arrow(False, GRASS, 92, 36), SEA),
    "UnloadSpeed": (lambda: crate(24, 56, 52) + arrow(True, ORANGE, 92, 36), SEA),
    "MoneyIncome": (lambda: coin(50, 72, 28) + arrow(True, GRASS, 94, 36), GRASS_DARK),
    "TotalProduction": (lambda: wheat() + arrow(True, GRASS, 98, 40), GRASS_DARK),
    "TotalTime": (hourglass, ORANGE),
    "TravelSpeed": (lambda: sail(FOAM), SEA),
    "TravelSpeed_NoProductionBoost": (lambda: sail(SAND), STONE),
    "UpgradeCost": (lambda: coin(50, 72, 28) + arrow(False, RED, 94, 36), COPPER),
    "Global_2x": (lambda: stopwatch(2), GRASS),
    "Global_3x": (lambda: stopwatch(3), SEA),
    "Global_5x": (lambda: stopwatch(4), ORANGE),
    "Global_10x": (lambda: stopwatch(5), RED),
    "Global_25x": (lambda: stopwatch(6), PURPLE),
}


def token(colour):
    return (f'<circle cx="64" cy="67" r="58" fill="{INK}" opacity="0.35"/>\n'
            f'<circle cx="64" cy="64" r="58" fill="{colour}" stroke="{INK}" stroke-width="4"/>\n'
            f'<circle cx="64" cy="64" r="48" fill="none" stroke="{CREAM}" stroke-width="3" opacity="0.6"/>\n')


def write_boosters():
    for name, (symbol, colour) in TOKEN.items():
        body = token(colour) + symbol()
        write(f"Boosters/{name}_Big", svg(128, body))
        write(f"Boosters/{name}_Small", svg(64, group(body, 0.5)))


def main():
    write_artifacts()
    write_captains()
    write_boosters()


if __name__ == "__main__":
    main()
