#!/usr/bin/env python3
"""Checks that every #include of the engine and the game points down the layers.

The order: app/ -> src/ -> engine/ -> the foundation (src/Shared, src/Shared/Json,
src/Shared/Storage) -> system libraries.

- The foundation includes nothing of engine/ and nothing above it in src/.
- engine/ includes of src/ only the foundation (nor anything of app/).
- Inside src/ a library includes only itself and the libraries below it, in the order of LAYERS.
- Inside src/Features a feature's folder includes only itself and Features/Rewards.
- Inside src/Simulation a folder includes only itself and the folders below it, in the order of
  SIMULATION (the files directly in src/Simulation are the folder "").

An include is resolved as the compiler does for this tree: next to the including file, then
under src/, then under the repository root. Includes that resolve to no file of ours (system and
library headers) are not checked. Prints every violation and exits 1 when there is one.
"""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

# The libraries of src/, lowest first. A library is named by its folder under src/; the longest
# matching folder wins (src/Shared/Json is the JSON library, not src/Shared).
LAYERS = [
    "Shared",  # the foundation: the log, numbers, dates and times, text formatting (no SDL, no curl)
    "Shared/Json",  # the JSON reader, writer and mapper over explicit type descriptions
    "Shared/Storage",  # the storage stack: files, compression, crypto, dictionaries
    "Utils",  # the game's helpers over the engine: routines, texts, caches, the lifecycle, the options
    "Simulation",  # the economy, its settings and its records (folders in the SIMULATION order)
    "User",  # the save system and the player's components
    "Plugins",  # the online and platform services: accounts, cloud, ads, analytics, mail
    "UI",  # the screen framework, the HUD, the unit and ship screens
    "Port",  # the port world: towns, units, docks, ships, the world map
    "SceneUI",  # the scene widgets and the in-world overlays over the units
    "Features",  # the features wing: one folder per feature (tutorial, meta features, shop)
    "Game",  # the root: start-up, the parts table, regions, pause and quit, the hosts
]

# The folders of src/Simulation, lowest first.
SIMULATION = [
    "Enums",  # plain enumerations: nothing of ours at all
    "Numbers",  # large numbers, currencies, delayed number displays
    "Stats",  # statistics counters
    "Data",  # the persisted records and the player's balances as the economy sees them
    "Quests",  # condition and reward kinds
    "Settings",  # the settings model, the ship catalogue, item instance ids, the player's quests
    "Services",  # the seams to the game root and the higher subsystems, with plain defaults
    "",  # formulas, unit ids, the spend flow, the JSON type registrations
    "Boosters",  # boosters and the rewards made of them
    "Units",  # the unit base, production, stable, docks, ships and their workers
    "Meta",  # the plain captain, artifact and chest managers a town falls back to
    "Port",  # the town's simulation, offline earnings, port services, the booster manager
]

# Inside src/Features a feature includes only itself and this one, never another feature.
SHARED_FEATURE = "Rewards"

# The libraries of src/ below the engine: game-agnostic, no SDL, no libcurl.
FOUNDATION = {"Shared", "Shared/Json", "Shared/Storage"}

SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def sources(folder):
    for path in sorted((ROOT / folder).rglob("*")):
        if path.suffix in SOURCE_SUFFIXES and path.is_file():
            yield path


def resolve(including, name):
    for base in (including.parent, ROOT / "src", ROOT):
        candidate = (base / name).resolve()
        if candidate.is_file():
            return candidate
    return None


def relative(path):
    return path.relative_to(ROOT).as_posix()


def library_of(path):
    """The library (an entry of LAYERS) a file of src/ belongs to."""
    rel = relative(path)[len("src/"):]
    best = None
    for name in LAYERS:
        if rel.startswith(name + "/") and (best is None or len(name) > len(best)):
            best = name
    return best


def feature_of(path):
    rel = relative(path)[len("src/Features/"):]
    return rel.split("/", 1)[0] if "/" in rel else ""


def simulation_folder_of(path):
    rel = relative(path)[len("src/Simulation/"):]
    return rel.split("/", 1)[0] if "/" in rel else ""


def check():
    problems = []

    def includes(path):
        text = path.read_text(encoding="utf-8", errors="replace")
        for match in INCLUDE.finditer(text):
            target = resolve(path, match.group(1))
            if target is not None and ROOT in target.parents:
                line = text.count("\n", 0, match.start()) + 1
                yield line, target

    for path in sources("engine"):
        for line, target in includes(path):
            rel = relative(target)
            if rel.startswith("engine/"):
                continue
            if rel.startswith("src/") and library_of(target) in FOUNDATION:
                continue
            problems.append(f"{relative(path)}:{line}: the engine includes {rel}, above the foundation")

    for path in sources("src"):
        own = library_of(path)
        if own is None:
            problems.append(f"{relative(path)}: in no library of src/ (add its folder to LAYERS)")
            continue
        for line, target in includes(path):
            rel = relative(target)
            if rel.startswith("engine/"):
                if own in FOUNDATION:
                    problems.append(f"{relative(path)}:{line}: the foundation ({own}) includes {rel} of the engine")
                continue
            if not rel.startswith("src/"):
                problems.append(f"{relative(path)}:{line}: src/ includes {rel}")
                continue
            other = library_of(target)
            if other is None or LAYERS.index(other) > LAYERS.index(own):
                problems.append(f"{relative(path)}:{line}: {own} includes {rel} of {other}, a higher layer")
                continue
            if own == other == "Features":
                mine, theirs = feature_of(path), feature_of(target)
                if theirs not in (mine, SHARED_FEATURE):
                    problems.append(
                        f"{relative(path)}:{line}: Features/{mine} includes {rel} of Features/{theirs}, "
                        f"another feature"
                    )
            if own == other == "Simulation":
                mine, theirs = simulation_folder_of(path), simulation_folder_of(target)
                for folder in (mine, theirs):
                    if folder not in SIMULATION:
                        problems.append(f"src/Simulation/{folder}: not in the Simulation order")
                if mine in SIMULATION and theirs in SIMULATION and SIMULATION.index(theirs) > SIMULATION.index(mine):
                    problems.append(
                        f"{relative(path)}:{line}: Simulation/{mine or '.'} includes {rel} "
                        f"of Simulation/{theirs or '.'}, a higher folder"
                    )
    return sorted(set(problems))


def main():
    problems = check()
    for problem in problems:
        print(problem)
    if problems:
        print(f"check_layers: {len(problems)} include(s) point up the layers", file=sys.stderr)
        return 1
    print("check_layers: every include points down the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
