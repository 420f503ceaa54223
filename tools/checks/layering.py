#!/usr/bin/env python3
"""Checks the includes between the source folders against the allowed dependencies.

The engine and the platform layer know nothing of the game; the game's core (src/core) stands
on them alone; the subsystem folders stand on the core and on each other; the scene (src/game)
stands on all of them; nothing of the game reaches the front end. The front end, the tools, the
tests, the benchmarks and the fuzzer may include anything.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
SUBSYSTEMS = {"clock", "stats", "combat", "party", "upgrades", "summons", "treasure",
              "prestige", "persistence", "online", "side"}
BASE = {"engine", "platform"}
ALLOWED = {
    "engine": {"engine"},
    "platform": {"platform"},
    "core": BASE | {"core"},
    "game": BASE | {"core", "game"} | SUBSYSTEMS,
    **{s: BASE | {"core"} | SUBSYSTEMS for s in SUBSYSTEMS},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/')


def main() -> int:
    problems = []
    for folder, allowed in ALLOWED.items():
        for path in sorted((ROOT / "src" / folder).rglob("*")):
            if path.suffix not in {".h", ".cpp"}:
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if match and match.group(1) not in allowed:
                    problems.append(f"{path.relative_to(ROOT)}:{number}: src/{folder} may not "
                                    f"include {match.group(1)}/ ({line.strip()})")
    for problem in problems:
        print(problem)
    if problems:
        print(f"layering: {len(problems)} include(s) cross the allowed dependencies")
        return 1
    print("layering: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
