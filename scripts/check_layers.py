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
library headers) are not checked.

A call from a lower layer up goes through a host interface handed in by the owner: a static
Set…/Install… function in a header of src/ that takes a function (a std::function or an alias of
one) is refused outside the static facades (STATIC_FACADES) and the shrinking SETTER_ALLOW_LIST.
--self-test runs the setter check over small made-up headers.

Prints every violation and exits 1 when there is one.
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

# The static facades the game's own design keeps static: analytics, remote configuration, the ads
# manager and the text database. A static setter taking a function is allowed in these folders and
# files.
STATIC_FACADES = (
    "src/Plugins/Analytics/",
    "src/Plugins/RemoteConfig/",
    "src/Plugins/Ads/",
    "src/Utils/TextDatabase",
)

# The static setters taking a function that are still to become host calls, as "header:name". A
# call up the layers goes through a host handed in by the owner instead; this list only shrinks:
# an entry that no longer matches a setter is an error too, so a converted slot leaves the list.
SETTER_ALLOW_LIST = {
    # The scene widgets' slots.
    "src/SceneUI/Flyovers/FlyoverManagerUI.h:SetVisibility",
    "src/SceneUI/Flyovers/FlyoverManagerUI.h:SetTimeScale",
    "src/SceneUI/Stable/StableUI.h:SetTimeScaleSource",
    # The screens' remaining slots, to fold into the screens' host.
    "src/UI/GuiGame/GuiServices.h:SetTutorialFadeQuery",
    # The simulation's and the player data's slots to the root.
    "src/Simulation/Meta/MetaFeatures.h:SetCaptainManagerFactory",
    "src/Simulation/Meta/MetaFeatures.h:SetChestManagerFactory",
    "src/Simulation/Services/GameServices.h:SetArtifactSaver",
    "src/User/Components/UserData.h:SetAvailableTowns",
    "src/User/Save/UserComponentIO.h:SetSaveNow",
    # The plug-ins' and the foundation's sources (clocks, loaders, providers).
    "src/Plugins/Mail/MailClient.h:SetUserIDProvider",
    "src/Plugins/Notifications/MobileNotifications.h:SetLocalClock",
    "src/Plugins/Notifications/MobileNotifications.h:SetOfflineMoneyMaxSecondsProvider",
    "src/Shared/DateTime.h:SetUtcNowSource",
    "src/Utils/BuildInfo.h:SetLoader",
    "src/Utils/GuiToggle.h:SetSoundPlayer",
    "src/Utils/LazyResource.h:SetLoader",
}

FUNCTION_ALIAS = re.compile(r"\busing\s+(\w+)\s*=\s*std::function\b")
FUNCTION_TYPEDEF = re.compile(r"\btypedef\s+std::function\s*<[^;]*>\s*(\w+)\s*;")
STATIC_SETTER = re.compile(r"\bstatic\s+[^;{}()=]*?\b((?:Set|Install)\w*)\s*\(")
WORD = re.compile(r"\w+")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.DOTALL)


def function_aliases(texts):
    """The names declared anywhere as an alias of std::function."""
    names = set()
    for text in texts:
        names.update(FUNCTION_ALIAS.findall(text))
        names.update(FUNCTION_TYPEDEF.findall(text))
    return names


def parameters(text, start):
    """The text from start (just after an opening parenthesis) to its matching closing one."""
    depth = 1
    for index in range(start, len(text)):
        if text[index] == "(":
            depth += 1
        elif text[index] == ")":
            depth -= 1
            if depth == 0:
                return text[start:index]
    return text[start:]


def function_setters(headers):
    """(header, line, name) of each static Set…/Install… function that takes a function.

    headers maps a header's repository path to its text."""
    texts = {path: COMMENT.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text) for path, text in headers.items()}
    aliases = function_aliases(texts.values())
    found = []
    for path, text in sorted(texts.items()):
        for match in STATIC_SETTER.finditer(text):
            params = parameters(text, match.end())
            if "std::function" in params or aliases.intersection(WORD.findall(params)):
                found.append((path, text.count("\n", 0, match.start()) + 1, match.group(1)))
    return found


def check_setters(headers, allowed=SETTER_ALLOW_LIST):
    problems = []
    seen = set()
    for path, line, name in function_setters(headers):
        if path.startswith(STATIC_FACADES):
            continue
        key = f"{path}:{name}"
        seen.add(key)
        if key not in allowed:
            problems.append(
                f"{path}:{line}: static {name} takes a function: hand a host interface in through the owner instead"
            )
    for key in sorted(set(allowed) - seen):
        problems.append(f"{key}: on the setter allow-list but no longer a static setter taking a function: remove it")
    return problems


def setter_headers():
    return {relative(path): path.read_text(encoding="utf-8", errors="replace") for path in sources("src") if path.suffix in (".h", ".hpp")}


# The self-test's headers: each case is (headers, allow-list, the problems' count expected).
SELF_TEST_CASES = [
    ({"src/UI/A.h": "class A { static void SetHook(std::function<void(int)> hook); };"}, set(), 1),
    (
        {
            "src/UI/B.h": "class B { using Callback = std::function<void()>;\n public:\n"
            "    static void SetDone(\n        int id, Callback done);\n};"
        },
        set(),
        1,
    ),
    ({"src/UI/C.h": "class C { static void SetHost(IHost* host); void SetHook(std::function<void()> h); };"}, set(), 0),
    ({"src/UI/D.h": "// static void SetHook(std::function<void()> hook);\nclass D {};"}, set(), 0),
    ({"src/Plugins/Analytics/E.h": "struct E { static void SetProvider(std::function<int()> p); };"}, set(), 0),
    ({"src/UI/F.h": "struct F { static void SetProvider(std::function<int()> p); };"}, {"src/UI/F.h:SetProvider"}, 0),
    ({"src/UI/G.h": "struct G {};"}, {"src/UI/G.h:SetGone"}, 1),
    ({"src/UI/H.h": "struct H { static void Install(std::shared_ptr<IH> h); static void SetX(Query q); };",
      "src/UI/Q.h": "typedef std::function<bool()> Query;"}, set(), 1),
]


def self_test():
    failures = 0
    for index, (headers, allowed, expected) in enumerate(SELF_TEST_CASES):
        problems = check_setters(headers, allowed)
        if len(problems) != expected:
            failures += 1
            print(f"self-test case {index}: expected {expected} problem(s), got {problems}")
    print(f"check_layers self-test: {len(SELF_TEST_CASES) - failures} of {len(SELF_TEST_CASES)} cases pass")
    return 1 if failures else 0


def main():
    if "--self-test" in sys.argv[1:]:
        return self_test()
    problems = check() + check_setters(setter_headers())
    for problem in problems:
        print(problem)
    if problems:
        print(f"check_layers: {len(problems)} problem(s): includes up the layers or static function setters", file=sys.stderr)
        return 1
    print("check_layers: every include points down the layers; no new static function setter")
    return 0


if __name__ == "__main__":
    sys.exit(main())
