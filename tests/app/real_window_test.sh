#!/usr/bin/env bash
# Plays the real game in a real X window, with real X events, under Xvfb.
# First session, on a fresh data directory: clicks through the first-start panel and "新游戏",
# closes the opening tutorial with Escape, opens the settings, switches the number format,
# shrinks the window and quits through the settings' quit button.
# Second session, on a save past the opening: continues it while recording its commands, plays
# until it has saved (with another window focused for a while, where it plays on and takes a
# click, and hidden for a while, where it goes to the background), changes a setting, quits;
# then replays the recording headless on a copy
# of the data directory as it was and checks that both saves hold the same record (the
# wall-clock fields aside).
# Takes a screenshot of each step and checks that the window appeared, that each screen changed
# where it should and is not blank, and that the game ends with status 0.
#
# usage: real_window_test.sh TOMEQUEST_BINARY SCREENSHOT_DIR TOMEQUEST_SIM_BINARY
set -uo pipefail

game="$1"
shots="$2"
sim="$3"
mkdir -p "$shots"
rm -f "$shots"/*.png
source "$(dirname "$0")/window_test_lib.sh"

start_game() {  # data directory, further options
    rm -f "$work/game.log"  # each session's own log
    open_game_window --data-dir "$@"
    echo "window $window appeared at ${win_x},${win_y} size ${win_w}x${win_h}"
}

wait_for_exit() {
    local status=""
    for _ in $(seq 100); do
        if ! kill -0 "$game_pid" 2>/dev/null; then
            wait "$game_pid"
            status=$?
            break
        fi
        sleep 0.1
    done
    [ -n "$status" ] || fail "the game did not end after the quit button"
    game_pid=""
    [ "$status" -eq 0 ] || fail "the game ended with status $status"
}

start_game "$work/data"

hold() {  # logical x, y, seconds
    local p
    p="$(to_window "$1" "$2")"
    timeout 5 xdotool mousemove --window "$window" $p || fail "mousemove"
    sleep 0.2
    timeout 5 xdotool mousedown 1 && sleep "$3" && timeout 5 xdotool mouseup 1 || fail "hold"
    sleep 0.6
}

colours() { convert "$1" -format '%k' info:; }

# Pixels that differ between two screenshots, in a logical region (x y w h) or everywhere.
changed() {
    local a="$1" b="$2" region=""
    if [ $# -eq 6 ]; then
        local p q
        p="$(to_window "$3" "$4")"
        q="$(to_window "$(($3 + $5))" "$(($4 + $6))")"
        read -r x0 y0 <<<"$p"
        read -r x1 y1 <<<"$q"
        region="-crop $((x1 - x0))x$((y1 - y0))+${x0}+${y0} +repage"
    fi
    # shellcheck disable=SC2086
    convert "$a" $region "$work/a.png" && convert "$b" $region "$work/b.png" || fail "crop"
    # A colour counts as changed beyond 2 % so that anti-aliasing noise does not.
    compare -metric AE -fuzz 2% "$work/a.png" "$work/b.png" null: 2>&1 | awk '{print int($1)}'
}

expect_not_blank() {
    local n
    n="$(colours "$shots/$1.png")"
    [ "$n" -ge 50 ] || fail "$1 looks blank ($n colours)"
}

expect_changed() {  # what, minimum pixels, compare arguments...
    local what="$1" min="$2"
    shift 2
    local n
    n="$(changed "$@")"
    echo "$what: $n pixels changed"
    [ "$n" -ge "$min" ] || fail "$what: only $n pixels changed"
}

shot 1-title
expect_not_blank 1-title

# A second game on the same data directory says the game is already running there and offers
# only to quit.
SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 \
    "$game" --data-dir "$work/data" >"$work/second.log" 2>&1 &
second_pid=$!
first_window="$window"
for _ in $(seq 200); do
    window="$(timeout 5 xdotool search --classname tomequest 2>/dev/null | grep -v "^$first_window\$" | head -n1)"
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "the second game showed no window"
sleep 1
shot 1b-second-game
expect_changed "second game's refusal" 20000 "$shots/1-title.png" "$shots/1b-second-game.png"
grep -q '存档目录不可用' "$work/second.log" || fail "the second game did not log the refusal"
tap 270 574
for _ in $(seq 100); do kill -0 "$second_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$second_pid" 2>/dev/null && fail "the second game did not quit"
wait "$second_pid" || fail "the second game ended with status $?"
window="$first_window"
# Without a window manager nothing gives the focus back, and the keys below need it.
timeout 5 xdotool windowfocus --sync "$window" || fail "windowfocus"
sleep 0.5

# First start: the first-start panel, then the new game. The panel takes the clicks while it is
# open: the new-game button behind it does nothing.
tap 270 668
tap 270 560
tap 270 668
sleep 1
shot 2-tutorial
expect_not_blank 2-tutorial
# The opening tutorial is up over the dimmed main screen; the settings button behind it takes
# no click, Escape closes it.
tap 498 22
key Escape
shot 2-main
expect_not_blank 2-main
expect_changed "title to main screen" 50000 "$shots/1-title.png" "$shots/2-main.png"
expect_changed "tutorial closed" 20000 "$shots/2-tutorial.png" "$shots/2-main.png"
# The page tabs and the page area are new below the battle area.
expect_changed "page tabs" 2000 "$shots/1-title.png" "$shots/2-main.png" 0 440 540 60

tap 498 22
shot 3-settings
expect_not_blank 3-settings
expect_changed "settings panel" 30000 "$shots/2-main.png" "$shots/3-settings.png" 20 60 500 840

# The number format drop-down: open it, take the third entry (scientific).
tap 320 214
shot 4-format-open
tap 300 328
shot 5-format-switched
expect_changed "number format drop-down" 200 "$shots/3-settings.png" "$shots/5-format-switched.png" 160 200 320 30

grep -q '中文字体' "$work/game.log" || fail "no Chinese font was loaded"
if grep -q '^\[error\]' "$work/game.log"; then fail "the game logged an error"; fi

# A smaller window: the same screen scaled down, and taps still land on its buttons.
timeout 5 xdotool windowsize "$window" 405 720 || fail "windowsize"
sleep 1
eval "$(timeout 5 xdotool getwindowgeometry --shell "$window")"
win_x=$X win_y=$Y win_w=$WIDTH win_h=$HEIGHT
[ "$win_w" -eq 405 ] && [ "$win_h" -eq 720 ] || fail "window is ${win_w}x${win_h} after resizing"
shot 6-resized
expect_not_blank 6-resized
convert "$shots/5-format-switched.png" -resize 405x720 "$work/scaled.png"
n="$(compare -metric AE -fuzz 25% "$work/scaled.png" "$shots/6-resized.png" null: 2>&1 | awk '{print int($1)}')"
echo "resized screen against the scaled-down one: $n of $((405 * 720)) pixels differ"
[ "$n" -lt $((405 * 720 / 10)) ] || fail "the resized screen does not match the scaled-down one"

# Quit through the settings' quit button.
tap 155 853
wait_for_exit
echo "--- game log ---"
cat "$work/game.log"

# Second session: a save past the opening (auto-saves only start there) with eight heroes and
# Exp to spend, kept as it was for the replay.
echo '{"BossLv":3,"BossMaxLv":3,"GameStage":5,"HeroLv":[0,30,30,30,30,30,30,30,30],"Exp":500000}' >"$work/state.json"
"$sim" --data-dir "$work/data2" --state "$work/state.json" --save 2>"$work/sim.log" ||
    fail "could not prepare the save: $(cat "$work/sim.log")"
cp -a "$work/data2" "$work/replay"
start_game "$work/data2" --record "$work/session.rec"
tap 270 560   # continue
sleep 1
key Escape    # the offline popup, when there is one
tap 498 22
tap 320 214   # the number format: English
tap 300 290
tap 385 854   # close the settings
# The hero page: hold the first hero's level-up button (the long press after half a second,
# then a level every fifth of a second), then a single click on the next hero's.
shot 7a-hero-page
hold 460 576 1.4
tap 460 658
shot 7b-levelled
expect_changed "hero levels bought" 30 "$shots/7a-hero-page.png" "$shots/7b-levelled.png" 180 540 340 150
tap 135 465   # the second page tab: the skills
tap 162 514   # its gathering tab
tap 387 560   # the first skill's level-up button
shot 7-recorded-session
expect_not_blank 7-recorded-session
sleep 1
shot 8-battle
expect_changed "the battle moves" 300 "$shots/7-recorded-session.png" "$shots/8-battle.png" 0 0 540 440
# Taps on the battle area: one, then a held press that strikes again after half a second and
# every fifth of a second after that.
tap 120 260
hold 120 260 1.4
# Another window takes the focus: the game, still in plain sight, plays on and takes clicks
# (the first page tab), and it does not go to the background.
xlogo -geometry 160x160+1100+20 >/dev/null 2>&1 &
other_pid=$!
other=""
for _ in $(seq 100); do
    other="$(timeout 5 xdotool search --classname xlogo 2>/dev/null | head -n1)"
    [ -n "$other" ] && break
    sleep 0.1
done
[ -n "$other" ] || fail "no other window to take the focus"
timeout 5 xdotool windowfocus --sync "$other" || fail "windowfocus on the other window"
shot 9a-unfocused
sleep 3
tap 45 465
shot 9b-unfocused
[ "$(timeout 5 xdotool getwindowfocus)" = "$other" ] || fail "the click took the focus back"
expect_changed "the battle moves while unfocused" 300 "$shots/9a-unfocused.png" "$shots/9b-unfocused.png" 0 0 540 440
kill "$other_pid"
timeout 5 xdotool windowfocus --sync "$window" || fail "windowfocus"
# Hidden, the game goes to the background; shown again, it comes back.
timeout 5 xdotool windowunmap --sync "$window" || fail "windowunmap"
sleep 2
timeout 5 xdotool windowmap --sync "$window" || fail "windowmap"
sleep 16      # half a minute of battle, with its auto-saves
tap 498 22
tap 155 853
wait_for_exit
[ -s "$work/session.rec" ] || fail "no recording was written"
echo "--- recording ---"
cat "$work/session.rec"
# Each firing of the hold is a command of its own, and the hold ends with the release: 1.4 s
# down fires at 0.5 s and then every 0.2 s, 5 or 6 times with the frame pacing of the window.
held="$(grep -cE ' HeroLvUp 1( |$)' "$work/session.rec")"
[ "$held" -ge 4 ] && [ "$held" -le 7 ] || fail "the held level-up button gave $held level-ups"
grep -qE ' HeroLvUp 2( |$)' "$work/session.rec" || fail "the click on the second hero's button was not recorded"
grep -qE ' SkillLvUp 8( |$)' "$work/session.rec" || fail "the skill level-up was not recorded"
# The tap and 1.4 s of holding give 6 or 7 on an idle machine; a loaded one may see the press
# go down late, so at least three repeats of the hold are asked for.
taps="$(grep -cE ' TouchDmg( |$)' "$work/session.rec")"
[ "$taps" -ge 4 ] && [ "$taps" -le 9 ] || fail "the tap and the held tap gave $taps taps"
# The click into the unfocused window counted, and the hidden window went to the background
# after it (a frame that stalls for over a second also does, at any time: that is the only
# other Pause there can be).
grep -qE ' MainMenuSelect 0( |$)' "$work/session.rec" || fail "the click into the unfocused window was not recorded"
click_at="$(grep -E ' MainMenuSelect 0( |$)' "$work/session.rec" | head -n1 | cut -d' ' -f1)"
awk -v c="$click_at" '$2 == "Pause" && $1 + 0 >= c + 0 { found = 1 } END { exit !found }' "$work/session.rec" ||
    fail "the hidden window did not go to the background"
"$sim" --data-dir "$work/replay" --script "$work/session.rec" 2>"$work/replay.log" ||
    fail "the replay failed: $(cat "$work/replay.log")"
body() {  # the save's record without its wall-clock fields
    python3 - "$1" <<'PY'
import json, sys
raw = open(sys.argv[1], encoding="utf-8-sig").read()
record = json.loads(raw[:raw.rindex("Check")])
for wall_clock in ("LeaveTime", "DateYMD"):
    record.pop(wall_clock, None)
print(json.dumps(record, sort_keys=True))
PY
}
window_save="$(body "$work/data2/Save/SaveDataV2.sav")" || fail "no save from the window"
replay_save="$(body "$work/replay/Save/SaveDataV2.sav")" || fail "no save from the replay"
if [ "$window_save" != "$replay_save" ]; then
    diff <(echo "$window_save" | tr ',' '\n') <(echo "$replay_save" | tr ',' '\n') >&2
    fail "the replayed record differs from the window's"
fi
grep -q '"Set2": 1' <<<"$window_save" || fail "the recorded session did not switch the number format"
python3 - "$work/data2/Save/SaveDataV2.sav" <<'PY' || fail "the battle made no progress in the window"
import json, sys
raw = open(sys.argv[1], encoding="utf-8-sig").read()
record = json.loads(raw[:raw.rindex("Check")])
print("after the session: boss level", record["BossLv"], "Exp", record["Exp"])
sys.exit(0 if record["BossLv"] > 3 and record["Exp"] > 0 else 1)
PY
echo "the recording replays headless to the same record"

echo "screenshots in $shots"
echo "PASS"
