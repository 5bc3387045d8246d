#!/usr/bin/env python3
"""Writes the ships' card pictures under data/Art/Ships in the style of data/Art/README.md.

Every ship of Settings_Ship.json names a big picture and a small one (its `m_Sprites`): the cards
of a blueprint reward, of a chest's contents and of the ship lists. Each is the ship's size class
drawn on the sea of the repaint screen: the class's hull and sails (the exclusive ships' royal
pair on the night backdrop), painted with the ship's first hull and sails colours, or the
pictures' own palette where the ship has none. The big picture is 300 x 220, the hull's own box;
the small one scales it by one half.

Run from anywhere: python3 tools/ArtGen/ShipCardArt.py. It overwrites the files it makes and
nothing else.
"""

import json
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
SHIPS = ROOT / "data" / "Art" / "Ships"
SETTINGS = ROOT / "data" / "Settings"

# The art of each size class, as the game draws the ship itself.
CLASS_ART = {"Tiny": "Sloop", "Small": "Cutter", "Medium": "Brig", "Big": "Frigate", "Huge": "Clipper",
             "Legendary": "Galleon"}
EXCLUSIVE_ART = "Royal"
PLACEHOLDERS = ["#ff00ff", "#00ffff", "#ffff00"]
WIDTH, HEIGHT = 300, 220


def settings(name):
    return json.loads((SETTINGS / f"Settings_{name}.json").read_text())["m_Settings"]


def hex_colour(colour):
    return "#" + "".join(f"{round(max(0.0, min(1.0, colour[c])) * 255):02x}" for c in "rgb")


def inner(svg):
    """The drawing of a picture without its root element and comments."""
    body = svg[svg.index(">", svg.index("<svg")) + 1:svg.rindex("</svg>")]
    return re.sub(r"<!--.*?-->\s*", "", body, flags=re.S)


def painted(name, colours):
    """A hull or sails picture with its placeholders in the colours (its own palette without)."""
    svg = (SHIPS / f"{name}.svg").read_text()
    if colours is None:
        colours = re.search(r'data-palette="([^"]+)"', svg).group(1).split()
    body = inner(svg)
    for placeholder, colour in zip(PLACEHOLDERS, colours):
        body = re.sub(re.escape(placeholder), colour, body, flags=re.I)
    return body


def backdrop(exclusive):
    """The sea behind the ship, scaled from its 420 x 300 box to the card's width."""
    svg = (SHIPS / ("Backdrop_Exclusive.svg" if exclusive else "Backdrop.svg")).read_text()
    scale = WIDTH / 420
    return f'<g transform="translate(0 {(HEIGHT - 300 * scale) / 2:g}) scale({scale:g})">\n{inner(svg)}</g>\n'


def card(ship, variants):
    exclusive = "_Exc_" in ship["m_Name"]
    art = EXCLUSIVE_ART if exclusive else CLASS_ART.get(ship["ShipCategory"], "Sloop")

    def colours(kind):
        names = ship.get(f"{kind}Variants") or []
        variant = variants.get(names[0]) if names else None
        return [hex_colour(variant[f"Color_{i}"]) for i in (1, 2, 3)] if variant else None

    # The masts stand behind the hull, as on the quay; the ship keeps clear of the card's frame.
    ship_art = painted(f"{art}_Sails", colours("Sails")) + painted(f"{art}_Hull", colours("Hull"))
    return backdrop(exclusive) + f'<g transform="translate(30 30) scale(0.8)">\n{ship_art}</g>\n'


def write(path, size, body):
    (SHIPS / f"{path}.svg").write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" '
        f'viewBox="0 0 {size[0]} {size[1]}">\n{body}</svg>\n')


def main():
    variants = {v["m_Name"]: v for v in settings("ColorVariant")}
    for ship in settings("Ship"):
        drawing = card(ship, variants)
        for key, scale in (("m_Big", 1.0), ("m_Small", 0.5)):
            name = ship["m_Sprites"][key].removeprefix("Art/Ships/")
            size = (round(WIDTH * scale), round(HEIGHT * scale))
            write(name, size, drawing if scale == 1.0 else f'<g transform="scale({scale:g})">\n{drawing}</g>\n')


if __name__ == "__main__":
    main()
