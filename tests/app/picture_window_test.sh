#!/usr/bin/env bash
# The packed pictures in the real window, under Xvfb: a game with eight heroes in the party, the
# others on the bench and every page open. Screenshots of the battle with a boss of each band of
# the ladder (six bands of Normal, the seventh of Hard), the hero list and its bench, the skill
# list, the treasure box screen, the artifact page, the summon page with its actives and the
# credits panel. Checks that every shot shows something, that the bosses of the bands differ,
# and that the window drew no generated plate where the atlas has a picture (the window logs
# each such key once).
#
# usage: picture_window_test.sh TOMEQUEST_BINARY SCREENSHOT_DIR TOMEQUEST_SIM_BINARY
# Exits 77 (skipped) for a build without the atlases (the art sets were not fetched).
set -uo pipefail

game="$1"
shots="$2"
sim="$3"
if [ ! -f "$(dirname "$game")/assets/atlas/index.tsv" ]; then
    echo "no atlases next to $game (scripts/art_fetch.sh, then build again): skipped"
    exit 77
fi
mkdir -p "$shots"
rm -f "$shots"/*.png
source "$(dirname "$0")/window_test_lib.sh"

start_game() {  # data directory
    open_game_window --data-dir "$1"
    tap 270 560   # continue
    sleep 1
    key Escape    # the offline popup, when there is one
}

quit_game() {
    tap 498 22
    tap 155 853
    for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game_pid" 2>/dev/null && fail "the game did not quit"
    wait "$game_pid" || fail "the game ended with status $?"
    game_pid=""
}

# A save of the second run (the first ends at level 20) at boss level $1 (difficulty $2): all forty heroes, the first eight in the party, every
# page open, boxes to open, the first nine summons owned (their actives on the summon page).
prepare() {  # level, hard, data directory
    python3 - "$1" "$2" >"$work/state.json" <<'PY'
import json, sys
level, hard = int(sys.argv[1]), int(sys.argv[2])
print(json.dumps({"BossLv": level, "BossMaxLv": 500, "BossMaxLvHard": level if hard else 0, "Hard": hard,
                  "Round": 2, "GameStage": 25, "HeroLv": [0] + [30] * 40, "Exp": 1e9,
                  "TreasureHave": [3, 0, 0, 0, 0], "TreasureAll": [5, 0, 0, 0, 0],
                  "YabouLv": [40] + [0] * 14 + [12], "SummonLv": [0] + [1] * 9}))
PY
    rm -rf "$3"
    "$sim" --data-dir "$3" --state "$work/state.json" --save 2>"$work/sim.log" ||
        fail "could not prepare the save: $(cat "$work/sim.log")"
}

expect_not_blank() {
    local n
    n="$(convert "$shots/$1.png" -format '%k' info:)"
    [ "$n" -ge 50 ] || fail "$1 looks blank ($n colours)"
}

# The boss's square of the battle area, in window pixels, of a screenshot.
boss_crop() {  # screenshot, output
    local p q
    p="$(to_window 20 110)"
    q="$(to_window 190 290)"
    read -r x0 y0 <<<"$p"
    read -r x1 y1 <<<"$q"
    convert "$1" -crop "$((x1 - x0))x$((y1 - y0))+${x0}+${y0}" +repage "$2" || fail "crop"
}

# One level of each band of 29 boss pictures: Normal levels show picture (level - 1) mod 174 + 1
# (level 95 rather than one of 101..110, whose pictures are fixed), Hard level 189 picture 189.
bands=("15 0" "44 0" "73 0" "95 0" "131 0" "160 0" "189 1")
b=0
for band in "${bands[@]}"; do
    b=$((b + 1))
    read -r level hard <<<"$band"
    prepare "$level" "$hard" "$work/band$b"
    start_game "$work/band$b"
    shot "battle-band$b"
    expect_not_blank "battle-band$b"
    boss_crop "$shots/battle-band$b.png" "$work/boss$b.png"
    quit_game
done
for ((i = 1; i < b; ++i)); do
    n="$(compare -metric AE -fuzz 10% "$work/boss$i.png" "$work/boss$((i + 1)).png" null: 2>&1 | awk '{print int($1)}')"
    echo "bosses of bands $i and $((i + 1)): $n pixels differ"
    [ "$n" -ge 500 ] || fail "the bosses of bands $i and $((i + 1)) look alike"
done

prepare 15 0 "$work/lists"
start_game "$work/lists"
shot hero-list
tap 242 515   # the bench view
shot hero-bench
tap 135 465   # the skill page
shot skill-list
tap 162 514   # its gathering tab
shot skill-list-gathering
tap 335 21    # the treasure box button
sleep 0.5
shot treasure-box
tap 270 763   # leave the box
tap 315 465   # the artifact page
shot artifact-page
tap 405 465   # the summon page
shot summon-page
tap 242 515   # its actives
shot summon-actives
tap 498 22    # the settings, then the credits
tap 425 794
shot credits
tap 270 838   # close the credits
quit_game
for name in hero-list hero-bench skill-list skill-list-gathering treasure-box artifact-page summon-page summon-actives credits; do
    expect_not_blank "$name"
done

grep -q '图集: [0-9]* 张图片' "$work/game.log" || fail "the window did not load the atlas index"
if grep -q '占位图代替了图集里的图片' "$work/game.log"; then
    grep '占位图代替了图集里的图片' "$work/game.log" >&2
    fail "generated plates were drawn where the atlas has pictures"
fi
if grep -q '^\[error\]' "$work/game.log"; then fail "the game logged an error"; fi
echo "screenshots in $shots"
echo "PASS"
