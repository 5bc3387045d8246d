#!/usr/bin/env python3
"""Writes the limited offers' pictures under data/Art/Offers in the style of data/Art/README.md.

The HUD's round offer button frame, the popups' saving badge (a gold rosette), the countdown's
stopwatch, the ship bonus icons (a coin bag for money, a laurel star for fame), the VIP pass's
no-interstitials marker (a crossed-out screen) and one banner per popup kind: the sailor's bundle
(a crate with gems and coins), the ship bundles (a three-master under full sail), the exploration
pack (a map with a compass) and the VIP pass (a crown on a purple cushion).

Run from anywhere: python3 tools/ArtGen/OffersArt.py. It overwrites the files it makes and nothing
else. Strokes are 4 px at 1x on the banners and 3 px on the small pictures.
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from MetaArt import (COPPER, CREAM, FOAM, GOLD, GRASS, INK, ORANGE, PURPLE, RED, SAND, SEA,  # noqa: E402
                     SEA_DEEP, SKY, STONE, WOOD, WOOD_DARK)

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
ART = ROOT / "data" / "Art" / "Offers"
PURPLE_DARK = "#6b3fa0"
GOLD_DARK = ORANGE


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}</svg>\n')


def write(name, w, h, body):
    ART.mkdir(parents=True, exist_ok=True)
    (ART / f"{name}.svg").write_text(svg(w, h, body))


def ink(w):
    return f'stroke="{INK}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'


def shadow(shape):
    return f'<g fill="{INK}" opacity="0.35" transform="translate(0 4)">{shape}</g>\n'


def button_frame():
    disc = '<circle cx="46" cy="46" r="40"/>'
    return (shadow(disc) +
            f'<circle cx="46" cy="46" r="40" fill="{CREAM}" {ink(3)}/>\n'
            f'<circle cx="46" cy="46" r="33" fill="none" stroke="{COPPER}" stroke-width="3"/>\n')


def rosette():
    points = []
    import math
    for i in range(24):
        r = 52 if i % 2 == 0 else 44
        a = math.pi * 2 * i / 24
        points.append(f"{55 + r * math.cos(a):.1f} {55 + r * math.sin(a):.1f}")
    star = f'<path d="M{" L".join(points)} Z"/>'
    return (shadow(star) +
            f'<path d="M{" L".join(points)} Z" fill="{RED}" {ink(3)}/>\n'
            f'<circle cx="55" cy="55" r="36" fill="{GOLD}" {ink(3)}/>\n'
            f'<circle cx="55" cy="55" r="29" fill="none" stroke="{ORANGE}" stroke-width="3"/>\n')


def stopwatch():
    return (f'<rect x="16" y="2" width="8" height="6" fill="{STONE}" {ink(3)}/>\n'
            f'<circle cx="20" cy="23" r="15" fill="{CREAM}" {ink(3)}/>\n'
            f'<path d="M20 23 V13 M20 23 L27 27" fill="none" {ink(3)}/>\n')


def coin_bag():
    return (shadow('<path d="M14 22 Q8 50 28 52 Q48 50 42 22 Z"/>') +
            f'<path d="M14 22 Q8 50 28 52 Q48 50 42 22 Z" fill="{WOOD}" {ink(3)}/>\n'
            f'<path d="M18 12 L28 20 L38 12 Z" fill="{WOOD}" {ink(3)}/>\n'
            f'<path d="M16 22 H40" fill="none" stroke="{WOOD_DARK}" stroke-width="4"/>\n'
            f'<circle cx="28" cy="38" r="9" fill="{GOLD}" {ink(3)}/>\n'
            f'<circle cx="28" cy="38" r="4" fill="{ORANGE}"/>\n')


def fame_star():
    import math
    pts = []
    for i in range(10):
        r = 22 if i % 2 == 0 else 10
        a = -math.pi / 2 + math.pi * i / 5
        pts.append(f"{28 + r * math.cos(a):.1f} {30 + r * math.sin(a):.1f}")
    path = f'M{" L".join(pts)} Z'
    return (f'<path d="M8 44 Q4 24 16 10" fill="none" stroke="{GRASS}" stroke-width="5" stroke-linecap="round"/>\n'
            f'<path d="M48 44 Q52 24 40 10" fill="none" stroke="{GRASS}" stroke-width="5" stroke-linecap="round"/>\n'
            + shadow(f'<path d="{path}"/>') +
            f'<path d="{path}" fill="{GOLD}" {ink(3)}/>\n')


def no_interstitials():
    return (f'<rect x="6" y="10" width="44" height="32" rx="4" fill="{SKY}" {ink(3)}/>\n'
            f'<path d="M22 20 L34 26 L22 32 Z" fill="{CREAM}" {ink(3)}/>\n'
            f'<path d="M20 46 H36" fill="none" {ink(3)}/>\n'
            f'<path d="M8 50 L48 6" fill="none" stroke="{RED}" stroke-width="6" stroke-linecap="round"/>\n')


def banner_back(fill):
    """A wide rounded plaque with a sunburst behind the scene."""
    rays = "".join(f'<path d="M150 80 L{150 + 70 * c:.0f} {80 + 70 * s:.0f} L{150 + 70 * c2:.0f} '
                   f'{80 + 70 * s2:.0f} Z"/>'
                   for c, s, c2, s2 in _rays())
    return (f'<rect x="4" y="4" width="292" height="152" rx="18" fill="{fill}" {ink(4)}/>\n'
            f'<g fill="{CREAM}" opacity="0.3">{rays}</g>\n')


def _rays():
    import math
    out = []
    for i in range(0, 16, 2):
        a, b = math.pi * 2 * i / 16, math.pi * 2 * (i + 1) / 16
        out.append((math.cos(a), math.sin(a), math.cos(b), math.sin(b)))
    return out


def gem(x, y, s):
    h = s * 0.8
    d = (f"M{x - s * 0.3:.1f} {y:.1f} H{x + s * 0.3:.1f} L{x + s * 0.5:.1f} {y + h * 0.28:.1f} "
         f"L{x:.1f} {y + h:.1f} L{x - s * 0.5:.1f} {y + h * 0.28:.1f} Z")
    return f'<path d="{d}" fill="{PURPLE}" {ink(4)}/>\n'


def coin(x, y, r):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="{GOLD}" {ink(4)}/>\n'
            f'<circle cx="{x}" cy="{y}" r="{r * 0.5:.1f}" fill="{ORANGE}"/>\n')


def banner_sailor():
    crate = '<rect x="95" y="70" width="110" height="70" rx="4"/>'
    return (banner_back(SEA) + shadow(crate) +
            f'<rect x="95" y="70" width="110" height="70" rx="4" fill="{WOOD}" {ink(4)}/>\n'
            f'<path d="M95 92 H205 M95 118 H205" fill="none" stroke="{WOOD_DARK}" stroke-width="5"/>\n'
            + gem(130, 34, 44) + gem(176, 40, 36) + coin(108, 62, 18) + coin(196, 64, 16) + coin(150, 58, 14))


def banner_ship():
    hull = '<path d="M70 112 H230 L210 140 H92 Z"/>'
    sails = "".join(
        f'<path d="M{x} {top} Q{x + 34} {(top + 104) / 2} {x} 104 Z" fill="{CREAM}" {ink(4)}/>\n'
        f'<path d="M{x} {top - 6} V112" fill="none" stroke="{WOOD_DARK}" stroke-width="5"/>\n'
        for x, top in ((106, 44), (146, 26), (186, 44)))
    return (banner_back(SKY) +
            f'<path d="M6 130 Q80 118 150 130 T294 130 V154 H6 Z" fill="{SEA}"/>\n' + sails + shadow(hull) +
            f'<path d="M70 112 H230 L210 140 H92 Z" fill="{WOOD}" {ink(4)}/>\n'
            f'<path d="M82 124 H220" fill="none" stroke="{GOLD}" stroke-width="4"/>\n'
            f'<path d="M146 20 L168 26 L146 32 Z" fill="{RED}" {ink(3)}/>\n')


def banner_exploration():
    chart = '<path d="M70 40 L120 30 L180 42 L230 32 V122 L180 132 L120 120 L70 130 Z"/>'
    return (banner_back(SEA_DEEP) + shadow(chart) +
            f'<path d="M70 40 L120 30 L180 42 L230 32 V122 L180 132 L120 120 L70 130 Z" fill="{SAND}" {ink(4)}/>\n'
            f'<path d="M120 30 V120 M180 42 V132" fill="none" stroke="{COPPER}" stroke-width="3"/>\n'
            f'<path d="M92 100 Q120 70 150 86 T206 60" fill="none" stroke="{RED}" stroke-width="4" '
            f'stroke-dasharray="8 8"/>\n'
            f'<path d="M198 52 L214 68 M214 52 L198 68" fill="none" stroke="{RED}" stroke-width="5" '
            f'stroke-linecap="round"/>\n'
            f'<circle cx="98" cy="62" r="18" fill="{CREAM}" {ink(4)}/>\n'
            f'<path d="M98 48 L104 62 L98 76 L92 62 Z" fill="{RED}" {ink(3)}/>\n')


def banner_vip():
    crown = "M100 110 L94 50 L124 78 L150 36 L176 78 L206 50 L200 110 Z"
    return (banner_back(PURPLE) +
            f'<ellipse cx="150" cy="124" rx="90" ry="20" fill="{PURPLE_DARK}" {ink(4)}/>\n' +
            shadow(f'<path d="{crown}"/>') +
            f'<path d="{crown}" fill="{GOLD}" {ink(4)}/>\n'
            f'<path d="M102 96 H198" fill="none" stroke="{ORANGE}" stroke-width="5"/>\n'
            f'<circle cx="150" cy="84" r="9" fill="{RED}" {ink(3)}/>\n'
            f'<circle cx="94" cy="50" r="6" fill="{FOAM}" {ink(3)}/>\n'
            f'<circle cx="206" cy="50" r="6" fill="{FOAM}" {ink(3)}/>\n'
            f'<circle cx="150" cy="36" r="6" fill="{FOAM}" {ink(3)}/>\n')


def main():
    write("ButtonFrame", 92, 92, button_frame())
    write("ValueBadge", 110, 110, rosette())
    write("Timer", 40, 40, stopwatch())
    write("BonusMoney", 56, 56, coin_bag())
    write("BonusFame", 56, 56, fame_star())
    write("NoInterstitials", 56, 56, no_interstitials())
    write("Banner_Sailor", 300, 160, banner_sailor())
    write("Banner_Ship", 300, 160, banner_ship())
    write("Banner_Exploration", 300, 160, banner_exploration())
    write("Banner_VIP", 300, 160, banner_vip())


if __name__ == "__main__":
    main()
