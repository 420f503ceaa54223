#!/usr/bin/env python3
"""Checks every include under src/ against the declared order of the source folders.

ORDER lists the folders of src/ from the bottom up. A file may include the files of its own
folder and of every folder on a lower row; the folders of one row stand side by side and include
none of each other. An include that names no folder of src/ (a bare "name.h", or a folder that
is not in the table) is refused too, so that nothing under src/ reaches into tools/.

Nothing here grows an exception: where a lower folder needs something of a higher one, the
higher one hands it down (an interface or a callback it installs, a value passed down, or an
event it reads). CONTRIBUTING.md describes the order and where those inversions live. The tools,
the tests, the benchmarks and the fuzzer stand above all of src/ and may include anything.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]

ORDER = [
    ("engine", "platform"),  # know nothing of the game
    ("core",),               # the record, the registry, the shared rules, types and screen state
    ("stats",),              # the party-wide values and the per-hero computation
    ("treasure",),           # the treasure catalogue, its levels and values, the boxes
    ("combat",),             # the battle
    ("party",),              # the heroes, the formation and saved teams, hero skills
    ("upgrades", "summons"),  # party skills, trees, artifacts, tome stones; summons, blue magic
    ("prestige",),           # the time-sand reset
    ("side",),               # the quiz and the settings
    ("persistence",),        # the save file, the first format, the save text
    ("online",),             # the account and the ads
    ("clock",),              # the tick and the game start, which drive every subsystem
    ("game",),               # the scene: every manager, the commands' rules, the screen dump
    ("session",),            # the session driver and the recordings
    ("app",),                # the window (desktop and browser)
    ("web",),                # the browser's entry
]
RANK = {folder: row for row, folders in enumerate(ORDER) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def problems_of(path: pathlib.Path, folder: str) -> list[str]:
    found = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        target = match.group(1).split("/")[0] if "/" in match.group(1) else None
        where = f"{path.relative_to(ROOT)}:{number}: "
        if target is None or target not in RANK:
            found.append(where + f"src/{folder} may include only the folders of src/ ({line.strip()})")
        elif target != folder and RANK[target] >= RANK[folder]:
            side = "beside" if RANK[target] == RANK[folder] else "above"
            found.append(where + f"src/{folder} may not include {target}/, which stands {side} it "
                                 f"({line.strip()})")
    return found


def main() -> int:
    problems = []
    folders = sorted(p.name for p in (ROOT / "src").iterdir() if p.is_dir())
    for folder in folders:
        if folder not in RANK:
            problems.append(f"src/{folder}: not in the declared order (tools/checks/layering.py)")
            continue
        for path in sorted((ROOT / "src" / folder).rglob("*")):
            if path.suffix in {".h", ".cpp"}:
                problems += problems_of(path, folder)
    for problem in problems:
        print(problem)
    if problems:
        print(f"layering: {len(problems)} include(s) against the declared order")
        return 1
    print("layering: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
