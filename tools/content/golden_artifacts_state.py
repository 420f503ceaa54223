#!/usr/bin/env python3
"""Writes tests/game/golden/artifacts_state.txt, the save text that the golden run's artifact
section pastes in: a later game than the scripted first session reaches, far enough for the
special-artifact tab, the first tome-stone exchange and the hero-skill panel.

    python3 tools/content/golden_artifacts_state.py build/asan/tomequest-sim

The record is a new game's (the runner's --dump) with the fields below set; the runner then saves
it, and the checked save text is the save file's. Run it again when the record's fields, the save
format or the save salt change, then regenerate the golden files.
"""

import sys

from golden_state import ROOT, main

OUT = ROOT / "tests/game/golden/artifacts_state.txt"

# The fields of the later game.
FIELDS = {
    "GameStage": 20,          # past every early tutorial; the job panel offers hero skills
    "BossLv": 150, "BossMaxLv": 160, "Round": 3,  # tabs 1, 2, 3 and the special tab listed
    "Yabou": 300,             # one hero-skill level and more, but not the second star level
    "Exp": 5e18,
    "LeaveTime": 0,           # no absence to credit when it is continued
    "Seed": "Artifac1",
}
ARRAYS = {
    # the party of the default formation, levelled
    "HeroLv": {1: 200, 2: 200, 3: 200, 4: 200, 5: 200, 6: 200, 7: 200, 8: 200},
    "SkillLv0": {0: 1, 1: 1, 2: 1, 3: 1, 4: 1, 8: 1},
    # 精锐 (skill 107) learned: the first star weapon's first level unlocks hero 17 at once
    "SkillLv1": {7: 1},
    # 膨胀的野望 10: rows 22..23 and 35..42, and the first exchange group
    "YabouLv": {0: 10},
    "TomeStone": {1: 12000, 2: 300, 3: 50},
    "RareItem": {1: 2},
}


if __name__ == "__main__":
    sys.exit(main(__doc__, FIELDS, ARRAYS, OUT))
