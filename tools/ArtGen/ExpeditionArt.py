#!/usr/bin/env python3
"""Writes the expeditions' pictures under data/Art/Expeditions in the style of data/Art/README.md.

The seven kinds (wreck, distress call, supply run, castaway, pirates, sea monster, treasure), each
a big picture (a strip of sky and sea with the kind's motif) and a small round icon; the reward
grid's card back and face; the bonus popup's tier plate, its selection mark and the exclusive ship.

Run from anywhere: python3 tools/ArtGen/ExpeditionArt.py. It overwrites the files it makes and
nothing else. Strokes stay 4 px at 1x on the big pictures and 3 px on the small ones.
"""

import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
ART = ROOT / "data" / "Art" / "Expeditions"

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from MetaArt import (COPPER, CREAM, FOAM, GOLD, GRASS, INK, ORANGE, PURPLE, RED, SAND, SEA,  # noqa: E402
                     SEA_DEEP, SKY, WOOD, WOOD_DARK)


def svg(width, height, body, border=None):
    sliced = f' data-border="{border} {border} {border} {border}"' if border else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}"{sliced}>\n{body}</svg>\n')


def write(name, text):
    ART.mkdir(parents=True, exist_ok=True)
    (ART / (name + ".svg")).write_text(text)


def stroke(w):
    return f'stroke="{INK}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'


# ---- motifs: each drawn in a 120 x 100 box whose water line is at y = 70 ------------------------

def wreck(w):
    s = stroke(w)
    return (f'<path d="M14 74 L30 50 L92 62 L100 80 Z" fill="{WOOD}" {s}/>\n'
            f'<path d="M30 50 L92 62 L90 68 L32 57 Z" fill="{WOOD_DARK}" {s}/>\n'
            f'<path d="M58 57 L70 14" fill="none" {s}/>\n'
            f'<path d="M70 14 L86 26 L66 34 Z" fill="{CREAM}" {s}/>\n'
            f'<path d="M44 62 L52 56 L50 66 Z" fill="{INK}"/>\n')


def sos(w):
    s = stroke(w)
    return (f'<circle cx="60" cy="52" r="30" fill="{RED}" {s}/>\n'
            f'<circle cx="60" cy="52" r="14" fill="{SKY}" {s}/>\n'
            f'<path d="M60 22 L60 38 M60 66 L60 82 M30 52 L46 52 M74 52 L90 52" fill="none" '
            f'stroke="{CREAM}" stroke-width="{w * 2.5:g}"/>\n'
            f'<path d="M96 10 L104 30 L88 30 Z" fill="{ORANGE}" {s}/>\n')


def supply(w):
    s = stroke(w)
    crate = lambda x, y, c: (f'<rect x="{x}" y="{y}" width="30" height="26" fill="{c}" {s}/>\n'
                             f'<path d="M{x} {y} L{x + 30} {y + 26} M{x + 30} {y} L{x} {y + 26}" '
                             f'fill="none" stroke="{WOOD_DARK}" stroke-width="{w * 0.75:g}"/>\n')
    return (f'<rect x="16" y="66" width="88" height="12" rx="4" fill="{WOOD_DARK}" {s}/>\n'
            + crate(26, 40, WOOD) + crate(60, 40, WOOD) + crate(43, 14, GOLD))


def castaway(w):
    s = stroke(w)
    return (f'<ellipse cx="60" cy="72" rx="46" ry="14" fill="{SAND}" {s}/>\n'
            f'<path d="M62 70 Q58 44 66 24" fill="none" stroke="{WOOD_DARK}" stroke-width="{w * 1.75:g}" '
            f'stroke-linecap="round"/>\n'
            f'<path d="M66 24 Q46 16 34 30 Q50 26 66 24 Q84 12 96 26 Q80 22 66 24 Q70 40 84 48 Q68 38 66 24 '
            f'Q52 36 44 50 Q56 34 66 24 Z" fill="{GRASS}" {s}/>\n'
            f'<path d="M30 52 L30 66 M24 56 L36 56" fill="none" {s}/>\n'
            f'<circle cx="30" cy="46" r="5" fill="{CREAM}" {s}/>\n')


def pirates(w):
    s = stroke(w)
    return (f'<path d="M20 64 L100 64 L88 80 L30 80 Z" fill="{WOOD_DARK}" {s}/>\n'
            f'<path d="M58 64 L58 10" fill="none" {s}/>\n'
            f'<path d="M58 12 L98 18 L94 44 L58 40 Z" fill="{INK}" {s}/>\n'
            f'<circle cx="77" cy="26" r="7" fill="{CREAM}"/>\n'
            f'<path d="M70 36 L84 30 M70 30 L84 36" stroke="{CREAM}" stroke-width="{w * 0.75:g}"/>\n'
            f'<path d="M58 44 L30 50 L58 58 Z" fill="{RED}" {s}/>\n')


def monster(w):
    s = stroke(w)
    tentacle = lambda d: f'<path d="{d}" fill="{PURPLE}" {s}/>\n'
    return (tentacle("M16 74 Q14 40 30 30 Q40 26 38 38 Q28 44 32 74 Z")
            + tentacle("M46 74 Q42 22 64 14 Q80 10 76 26 Q60 30 62 74 Z")
            + tentacle("M80 74 Q86 44 100 40 Q110 40 104 50 Q94 54 96 74 Z")
            + f'<circle cx="70" cy="20" r="3" fill="{CREAM}"/>\n')


def treasure(w):
    s = stroke(w)
    return (f'<rect x="24" y="42" width="72" height="38" rx="4" fill="{WOOD}" {s}/>\n'
            f'<path d="M24 42 Q24 18 60 18 Q96 18 96 42 Z" fill="{WOOD_DARK}" {s}/>\n'
            f'<path d="M24 42 L96 42" fill="none" {s}/>\n'
            f'<rect x="52" y="36" width="16" height="18" rx="2" fill="{GOLD}" {s}/>\n'
            f'<circle cx="34" cy="34" r="7" fill="{GOLD}" {s}/>\n'
            f'<circle cx="86" cy="32" r="6" fill="{GOLD}" {s}/>\n')


KINDS = {"Wreck": wreck, "Sos": sos, "Supply": supply, "Castaway": castaway, "Pirates": pirates,
         "Monster": monster, "Treasure": treasure}


def waves(x0, y, width, w):
    """The sea from the water line down to the picture's rounded bottom, with crests on top."""
    crests = " ".join(f"Q{x + 14.6:g} {y - 6} {x + 29.2:g} {y}" for x in
                      [x0 + 29.2 * i for i in range(10)])
    bottom = 146
    return (f'<path d="M{x0} {y} {crests} L{x0 + width} {bottom - 16} Q{x0 + width} {bottom} '
            f'{x0 + width - 16} {bottom} L{x0 + 16} {bottom} Q{x0} {bottom} {x0} {bottom - 16} Z" '
            f'fill="{SEA}" stroke="{INK}" stroke-width="{w}"/>\n')


def big(motif):
    body = (f'<rect x="2" y="2" width="296" height="146" rx="18" fill="{SKY}" {stroke(4)}/>\n'
            + waves(4, 106, 292, 3) +
            f'<circle cx="246" cy="38" r="18" fill="{GOLD}"/>\n'
            f'<g transform="translate(72 4) scale(1.3)">\n{motif(3)}</g>\n'
            f'<rect x="2" y="2" width="296" height="146" rx="18" fill="none" {stroke(4)}/>\n')
    return svg(300, 150, body)


def small(motif):
    body = (f'<circle cx="32" cy="32" r="29" fill="{SKY}"/>\n'
            f'<path d="M5.4 44 L58.6 44 A29 29 0 0 1 5.4 44 Z" fill="{SEA}"/>\n'
            f'<g transform="translate(5 4) scale(0.45)">\n{motif(5)}</g>\n'
            f'<circle cx="32" cy="32" r="29" fill="none" {stroke(3)}/>\n')
    return svg(64, 64, body)


def compass_star(cx, cy, r, colour):
    points = []
    for i in range(16):
        import math
        radius = r if i % 4 == 0 else (r * 0.55 if i % 2 == 0 else r * 0.28)
        angle = math.pi * i / 8 - math.pi / 2
        points.append(f"{cx + radius * math.cos(angle):.1f} {cy + radius * math.sin(angle):.1f}")
    return f'<path d="M{" L".join(points)} Z" fill="{colour}" {stroke(3)}/>\n'


def card_back():
    body = (f'<rect x="2" y="2" width="100" height="120" rx="12" fill="{SEA_DEEP}" {stroke(4)}/>\n'
            f'<rect x="10" y="10" width="84" height="104" rx="8" fill="{SEA}" stroke="{FOAM}" '
            f'stroke-width="3"/>\n'
            + compass_star(52, 62, 30, GOLD) +
            f'<circle cx="52" cy="62" r="6" fill="{CREAM}" {stroke(3)}/>\n')
    return svg(104, 124, body)


def card_face():
    body = (f'<rect x="2" y="2" width="100" height="120" rx="12" fill="{CREAM}" stroke="{COPPER}" '
            f'stroke-width="4"/>\n'
            f'<rect x="9" y="9" width="86" height="106" rx="8" fill="none" stroke="{SAND}" '
            f'stroke-width="3"/>\n')
    return svg(104, 124, body)


def tier():
    body = (f'<rect x="2" y="2" width="376" height="52" rx="12" fill="{CREAM}" stroke="{COPPER}" '
            f'stroke-width="3"/>\n'
            f'<rect x="8" y="8" width="364" height="40" rx="8" fill="none" stroke="{SAND}" '
            f'stroke-width="2"/>\n')
    return svg(380, 56, body, 16)


def tier_mark():
    body = (f'<rect x="3" y="3" width="386" height="58" rx="14" fill="{GOLD}" fill-opacity="0.35" '
            f'stroke="{GOLD}" stroke-width="6"/>\n')
    return svg(392, 64, body, 18)


def exclusive_ship():
    s = stroke(3)
    body = (f'<path d="M4 30 L40 30 L34 40 L10 40 Z" fill="{WOOD_DARK}" {s}/>\n'
            f'<path d="M22 30 L22 4" fill="none" {s}/>\n'
            f'<path d="M22 6 L38 26 L22 26 Z" fill="{PURPLE}" {s}/>\n'
            f'<path d="M20 10 L8 26 L20 26 Z" fill="{CREAM}" {s}/>\n'
            f'<path d="M22 4 L30 7 L22 10" fill="{GOLD}" {s}/>\n')
    return svg(44, 44, body)


def main():
    for name, motif in KINDS.items():
        write(name, big(motif))
        write(name + "_Small", small(motif))
    write("CardBack", card_back())
    write("CardFace", card_face())
    write("Tier", tier())
    write("TierMark", tier_mark())
    write("ExclusiveShip", exclusive_ship())


if __name__ == "__main__":
    main()
