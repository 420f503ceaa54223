#!/usr/bin/env python3
"""Writes tests/game/golden/summons_state.txt, the save text that the golden run's summon section
pastes in: a later game than the scripted first session reaches, with summons bought, cards
owned and enough progress for every menu of the summon page.

    python3 tools/content/golden_summons_state.py build/asan/tomequest-sim

The record is a new game's (the runner's --dump) with the fields below set; the runner then saves
it, and the checked save text is the save file's. Run it again when the record's fields, the save
format or the save salt change, then regenerate the golden files.
"""

import sys

from golden_state import ROOT, main

OUT = ROOT / "tests/game/golden/summons_state.txt"

# The fields of the later game.
FIELDS = {
    "GameStage": 20,          # past every early tutorial; the summon tab is open
    "BossLv": 60, "BossMaxLv": 150, "Round": 3,
    "Yabou": 20000, "Aether": 400, "Exp": 5e18,
    "LeaveTime": 0,           # no absence to credit when it is continued
    "Seed": "Summon01",
}
ARRAYS = {
    # the party of the default formation, levelled
    "HeroLv": {1: 200, 2: 200, 3: 200, 4: 200, 5: 200, 6: 200, 7: 200, 8: 200},
    "SkillLv0": {0: 1, 1: 1, 2: 1, 3: 1, 4: 1, 8: 1},
    # 膨胀的野望 40 (blue magic, its last rows, the first two gates), 自动化 14, 交涉 12
    "YabouLv": {0: 40, 10: 14, 15: 12},
    "UrsaMajorLv": {13: 8},   # star weapon 13: two actives may fire by themselves
    "SummonLv": {1: 10, 2: 5, 3: 3, 4: 10, 5: 8, 6: 4, 7: 4, 8: 4, 9: 6, 12: 1, 20: 3, 21: 2, 22: 2, 28: 1},
    "TomeStone": {1: 3000, 2: 2000},
    "RareItem": {1: 6},
}


if __name__ == "__main__":
    sys.exit(main(__doc__, FIELDS, ARRAYS, OUT))
