#!/usr/bin/env python3
"""Writes tests/game/golden/second_state.txt, the save text that the second golden run pastes in:
a later game with every menu the first run leaves closed open, boxes to draw cards and rare items
from, the time-sand skill learned and Hard offered at the reset.

    python3 tools/content/golden_second_state.py build/asan/tomequest-sim

The record is a new game's (the runner's --dump) with the fields below set; the runner then saves
it, and the checked save text is the save file's. Run it again when the record's fields, the save
format or the save salt change, then regenerate the golden files.
"""

import sys

from golden_state import ROOT, main

OUT = ROOT / "tests/game/golden/second_state.txt"

# The fields of the later game.
FIELDS = {
    "GameStage": 20,          # past every early tutorial; Hard is offered at the reset
    "BossLv": 30, "BossMaxLv": 160, "Round": 3,
    "BossMaxLvHard": 150,     # an earlier Hard run: the artifact tabs move into a drop-down
    # Leadership and Ambition just short of the first Leadership and Road items: the reset pays
    # the rest
    "Leader": 90000, "Yabou": 9900, "Exp": 5e18,
    "TreasureRound": 100,     # 奥利哈康 may be drawn from a box
    "CardCount": 167,         # past the first card's 100 picks: the next box offers its card
    "LeaveTime": 0,           # no absence to credit when it is continued
    "Seed": "Second01",
}
ARRAYS = {
    # the party of the default formation, levelled; hero 1's 升级费用 shows its auto button
    "HeroLv": {1: 200, 2: 200, 3: 200, 4: 200, 5: 200, 6: 200, 7: 200, 8: 200},
    "HeroSkill": {1: {0: 1}},
    # the time-sand skill (33) learned
    "SkillLv0": {0: 1, 1: 1, 2: 1, 3: 1, 4: 1, 8: 1, 33: 1},
    # 膨胀的野望 11 (start level 51 offered), 自动化 14 (the auto buttons), 交涉 12 (the summons
    # listed), 神抽 1 (the first card), 稀有掉落 3 (rare items and their choice)
    "YabouLv": {0: 11, 10: 14, 15: 12, 17: 1, 21: 3},
    "UrsaMajorLv": {7: 1},    # the milestone-150 team choice
    "SummonLv": {1: 10, 2: 5, 4: 10},
    "TreasureHave": {0: 20},
    "TreasureAll": {0: 1},
    "TreasureList": {"17": 1},  # a treasure whose text names a related topic
}


if __name__ == "__main__":
    sys.exit(main(__doc__, FIELDS, ARRAYS, OUT))
