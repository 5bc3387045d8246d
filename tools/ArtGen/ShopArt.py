#!/usr/bin/env python3
"""Writes the shop's pictures under data/Art/Shop in the style of data/Art/README.md.

Every product of Settings_IAP.json has a big picture (128 x 128, the shop card's) and a small one
(64 x 64, the offer buttons'): gem piles that grow from pack to pack, coin stacks, booster bolts
with their strength, the free chest, the daily artifact's calendar, the bundles' crates, the VIP
crown, the crossed-out ad, the offline moon and the artisan's anvil. Besides them the marker of a
purchase in progress (an hourglass) and the VIP sign (a small crown on a purple disc).

Run from anywhere: python3 tools/ArtGen/ShopArt.py. It overwrites the files it makes and nothing
else. The drawings are made in a 128 x 128 box; the small pictures scale them by one half with
strokes of 3 px at 1x (6 in the box), the big ones keep 4 px.
"""

import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
ART = ROOT / "data" / "Art" / "Shop"

# The palette of data/Art/README.md, as the meta features' generator spells it.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from MetaArt import (COPPER, CREAM, FOAM, GOLD, GRASS, INK, ORANGE, PURPLE, RED, SAND, SEA,  # noqa: E402
                     STONE, WOOD, WOOD_DARK)

PURPLE_DARK = "#6b3fa0"
NIGHT = "#2f4a78"


def svg(size, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}">\n{body}</svg>\n')


def write(name, drawing):
    """The big picture at 1x and the small one at half size, strokes kept readable."""
    ART.mkdir(parents=True, exist_ok=True)
    (ART / f"{name}.svg").write_text(svg(128, drawing(4)))
    (ART / f"{name}_Small.svg").write_text(svg(64, f'<g transform="scale(0.5)">\n{drawing(6)}</g>\n'))


def stroke(w, extra=""):
    return f'stroke="{INK}" stroke-width="{w}" stroke-linejoin="round"{extra}'


# ---- pieces, drawn in the 128 box ---------------------------------------------------------------

def gem(x, y, s, w, fill=PURPLE):
    """A cut gem whose top edge is centred at (x, y), s wide."""
    h = s * 0.8
    top = f"M{x - s * 0.3:g} {y:g} H{x + s * 0.3:g} L{x + s * 0.5:g} {y + h * 0.28:g} L{x:g} {y + h:g} " \
          f"L{x - s * 0.5:g} {y + h * 0.28:g} Z"
    facets = f"M{x - s * 0.5:g} {y + h * 0.28:g} H{x + s * 0.5:g} M{x - s * 0.16:g} {y + h * 0.28:g} " \
             f"L{x:g} {y + h:g} L{x + s * 0.16:g} {y + h * 0.28:g}"
    return (f'<path d="{top}" fill="{INK}" opacity="0.35" transform="translate(0 4)"/>\n'
            f'<path d="{top}" fill="{fill}" {stroke(w)}/>\n'
            f'<path d="{facets}" fill="none" {stroke(max(w - 1, 3))}/>\n'
            f'<path d="M{x - s * 0.32:g} {y + h * 0.2:g} L{x - s * 0.18:g} {y + h * 0.07:g}" '
            f'stroke="{FOAM}" stroke-width="{w}" stroke-linecap="round"/>\n')


def coin(x, y, r, w):
    return (f'<circle cx="{x}" cy="{y + 4}" r="{r}" fill="{INK}" opacity="0.35"/>\n'
            f'<circle cx="{x}" cy="{y}" r="{r}" fill="{GOLD}" {stroke(w)}/>\n'
            f'<circle cx="{x}" cy="{y}" r="{r * 0.62:g}" fill="none" stroke="{ORANGE}" stroke-width="{w}"/>\n')


def coin_stack(x, y, count, w):
    """count coins seen from the side, stacked upwards from (x, y)."""
    body = ""
    for i in range(count):
        cy = y - i * 11
        body += (f'<ellipse cx="{x}" cy="{cy}" rx="24" ry="9" fill="{GOLD}" {stroke(w)}/>\n'
                 f'<path d="M{x - 24} {cy} v-5 M{x + 24} {cy} v-5" stroke="{INK}" stroke-width="{w}"/>\n')
    top = y - count * 11
    return body + f'<ellipse cx="{x}" cy="{top + 6}" rx="24" ry="9" fill="{GOLD}" {stroke(w)}/>\n'


def badge(marks, w, x=94, y=96, fill=RED):
    """A round badge with marks chevrons pointing up (the strength of a boost); 0 marks: a star."""
    body = f'<circle cx="{x}" cy="{y}" r="24" fill="{fill}" {stroke(w)}/>\n'
    if marks == 0:
        return body + (f'<path d="M{x} {y - 14} L{x + 4} {y - 4} L{x + 14} {y - 4} L{x + 6} {y + 3} L{x + 9} {y + 13} '
                       f'L{x} {y + 7} L{x - 9} {y + 13} L{x - 6} {y + 3} L{x - 14} {y - 4} L{x - 4} {y - 4} Z" '
                       f'fill="{CREAM}"/>\n')
    rows = min(marks, 3)
    for i in range(rows):
        cy = y + 8 - i * 9 + (rows - 1) * 4
        body += (f'<path d="M{x - 10} {cy} L{x} {cy - 7} L{x + 10} {cy}" fill="none" stroke="{CREAM}" '
                 f'stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>\n')
    return body


def crate(x, y, s, w, fill=WOOD):
    return (f'<rect x="{x}" y="{y + 4}" width="{s}" height="{s * 0.7:g}" rx="6" fill="{INK}" opacity="0.35"/>\n'
            f'<rect x="{x}" y="{y}" width="{s}" height="{s * 0.7:g}" rx="6" fill="{fill}" {stroke(w)}/>\n'
            f'<path d="M{x} {y + s * 0.25:g} H{x + s} M{x + s * 0.5:g} {y} V{y + s * 0.7:g}" '
            f'stroke="{WOOD_DARK}" stroke-width="{w}"/>\n')


def crown(x, y, s, w):
    k = s / 100
    d = (f"M{x - 45 * k:g} {y + 30 * k:g} L{x - 50 * k:g} {y - 25 * k:g} L{x - 22 * k:g} {y:g} "
         f"L{x:g} {y - 38 * k:g} L{x + 22 * k:g} {y:g} L{x + 50 * k:g} {y - 25 * k:g} L{x + 45 * k:g} {y + 30 * k:g} Z")
    return (f'<path d="{d}" fill="{INK}" opacity="0.35" transform="translate(0 4)"/>\n'
            f'<path d="{d}" fill="{GOLD}" {stroke(w)}/>\n'
            f'<path d="M{x - 45 * k:g} {y + 18 * k:g} H{x + 45 * k:g}" stroke="{ORANGE}" stroke-width="{w}"/>\n'
            f'<circle cx="{x}" cy="{y + 8 * k:g}" r="{7 * k:g}" fill="{RED}" {stroke(max(w - 1, 3))}/>\n')


def bolt(w, fill=GOLD):
    d = "M70 10 L30 70 H60 L50 118 L98 50 H66 Z"
    return (f'<path d="{d}" fill="{INK}" opacity="0.35" transform="translate(0 4)"/>\n'
            f'<path d="{d}" fill="{fill}" {stroke(w)}/>\n')


def chest(w, lid=RED):
    return (f'<rect x="20" y="58" width="88" height="54" rx="6" fill="{INK}" opacity="0.35" transform="translate(0 4)"/>\n'
            f'<rect x="20" y="58" width="88" height="54" rx="6" fill="{WOOD}" {stroke(w)}/>\n'
            f'<path d="M20 58 Q20 22 64 22 Q108 22 108 58 Z" fill="{lid}" {stroke(w)}/>\n'
            f'<path d="M20 58 H108 M42 24 V112 M86 24 V112" stroke="{INK}" stroke-width="{w}"/>\n'
            f'<rect x="56" y="50" width="16" height="22" rx="3" fill="{GOLD}" {stroke(max(w - 1, 3))}/>\n')


# ---- the products -------------------------------------------------------------------------------

def gems(n):
    piles = [
        [(64, 40, 56)],
        [(46, 48, 48), (82, 40, 48)],
        [(38, 56, 44), (90, 56, 44), (64, 30, 48)],
        [(34, 64, 40), (94, 64, 40), (50, 30, 44), (80, 30, 44)],
        [(28, 70, 36), (64, 74, 36), (100, 70, 36), (46, 34, 40), (82, 34, 40)],
        [(24, 76, 32), (54, 80, 32), (84, 80, 32), (108, 74, 30), (40, 42, 36), (72, 38, 40), (100, 36, 30)],
    ][n - 1]
    return lambda w: "".join(gem(x, y, s, w) for x, y, s in piles)


def coins(n):
    stacks = [[(64, 96, 3)], [(44, 100, 3), (84, 96, 5)], [(30, 104, 3), (64, 96, 6), (98, 104, 4)]][n - 1]

    def draw(w):
        return "".join(coin_stack(x, y, c, w) for x, y, c in stacks) + coin(96, 34, 18, w)
    return draw


def booster(label, fill):
    return lambda w: bolt(w, fill) + badge(label, w, 94, 98, PURPLE)


def free_chest(w):
    return chest(w, GRASS) + badge(0, w, 100, 30, GRASS)


def daily_item(w):
    return (f'<rect x="18" y="26" width="92" height="88" rx="10" fill="{INK}" opacity="0.35" transform="translate(0 4)"/>\n'
            f'<rect x="18" y="26" width="92" height="88" rx="10" fill="{CREAM}" {stroke(w)}/>\n'
            f'<path d="M18 50 H110" stroke="{INK}" stroke-width="{w}"/>\n'
            f'<path d="M18 50 V36 Q18 26 28 26 H100 Q110 26 110 36 V50 Z" fill="{RED}" {stroke(w)}/>\n'
            f'<path d="M40 16 V34 M88 16 V34" stroke="{INK}" stroke-width="{w + 2}" stroke-linecap="round"/>\n'
            f'<path d="M64 58 L72 76 L92 78 L77 91 L82 110 L64 100 L46 110 L51 91 L36 78 L56 76 Z" '
            f'fill="{GOLD}" {stroke(w)}/>\n')


def bundle(lid):
    return lambda w: crate(18, 58, 92, w) + gem(44, 24, 40, w) + coin(88, 44, 18, w) + \
        f'<path d="M18 76 H110" stroke="{lid}" stroke-width="{w + 4}"/>\n'


def vip(w):
    return (f'<circle cx="64" cy="68" r="52" fill="{PURPLE}" {stroke(w)}/>\n' + crown(64, 66, 90, w))


def remove_ads(w):
    return (f'<rect x="14" y="30" width="100" height="70" rx="12" fill="{INK}" opacity="0.35" transform="translate(0 4)"/>\n'
            f'<rect x="14" y="30" width="100" height="70" rx="12" fill="{SEA}" {stroke(w)}/>\n'
            f'<path d="M52 48 L80 65 L52 82 Z" fill="{CREAM}" {stroke(w)}/>\n'
            f'<circle cx="64" cy="65" r="50" fill="none" stroke="{RED}" stroke-width="{w + 6}"/>\n'
            f'<path d="M29 30 L99 100" stroke="{RED}" stroke-width="{w + 6}" stroke-linecap="round"/>\n')


def offline_boost(w):
    return (f'<circle cx="64" cy="60" r="48" fill="{NIGHT}" {stroke(w)}/>\n'
            f'<path d="M70 24 A34 34 0 1 0 96 76 A28 28 0 1 1 70 24 Z" fill="{SAND}" {stroke(w)}/>\n'
            + coin_stack(84, 108, 2, w) + badge(2, w, 30, 100, PURPLE))


def limited(n):
    tags = [1, 2, 3, 0]
    lids = [RED, SEA, GRASS, PURPLE]
    return lambda w: chest(w, lids[n - 1]) + badge(tags[n - 1], w, 100, 28, ORANGE)


def artisan(w):
    return (f'<path d="M22 78 H106 L94 96 H34 Z" fill="{STONE}" {stroke(w)}/>\n'
            f'<rect x="48" y="96" width="32" height="18" fill="{STONE}" {stroke(w)}/>\n'
            f'<path d="M22 78 Q22 62 40 62 H106 V78 Z" fill="{STONE}" {stroke(w)}/>\n'
            f'<rect x="54" y="18" width="16" height="50" rx="4" fill="{WOOD}" {stroke(w)} transform="rotate(35 62 43)"/>\n'
            f'<rect x="62" y="10" width="44" height="22" rx="4" fill="{STONE}" {stroke(w)} transform="rotate(35 84 21)"/>\n'
            + gem(28, 30, 28, w, SEA))


def purchase_in_progress(w):
    return (f'<circle cx="64" cy="64" r="56" fill="{CREAM}" {stroke(w)}/>\n'
            f'<path d="M40 24 H88 M40 104 H88" stroke="{INK}" stroke-width="{w + 2}" stroke-linecap="round"/>\n'
            f'<path d="M44 24 Q44 52 64 64 Q84 52 84 24 Z M44 104 Q44 76 64 64 Q84 76 84 104 Z" '
            f'fill="{SAND}" {stroke(w)}/>\n'
            f'<path d="M52 98 Q64 82 76 98 Z M56 38 H72 L64 50 Z" fill="{ORANGE}"/>\n')


def vip_sign(w):
    return f'<circle cx="64" cy="64" r="58" fill="{PURPLE_DARK}" {stroke(w)}/>\n' + crown(64, 70, 96, w)


def main():
    for n in range(1, 7):
        write(f"Gems_0{n}", gems(n))
    for n in range(1, 4):
        write(f"Coins_0{n}", coins(n))
    for n, (label, fill) in enumerate([(1, GOLD), (2, ORANGE), (3, RED)], start=1):
        write(f"Booster_0{n}", booster(label, fill))
    write("FreeChest", free_chest)
    write("DailyItem", daily_item)
    write("StarterBundle", bundle(GOLD))
    write("VIP", vip)
    write("RemoveAds", remove_ads)
    write("OfflineSuperBoost", offline_boost)
    for n in range(1, 5):
        write(f"LimitedOffer_0{n}", limited(n))
    write("ArtisanSuperBundle", artisan)
    (ART / "PurchaseInProgress.svg").write_text(svg(128, purchase_in_progress(4)))
    (ART / "VIPSign.svg").write_text(svg(128, vip_sign(4)))


if __name__ == "__main__":
    main()
