#!/usr/bin/env bash
# Moves a game by text in a real X window under Xvfb, through the system clipboard as SDL has it:
# a new game opens the settings' save-text panel, exports its save, pastes it back with Ctrl+V,
# imports it and lands on the title screen with the notice, continues, and then pastes a text that
# is not a save, which is refused with the popup. Takes a screenshot of each step and checks the
# game's log and the screens.
#
# usage: save_text_window_test.sh TOMEQUEST_BINARY SCREENSHOT_DIR
set -uo pipefail

game="$1"
shots="$2"
mkdir -p "$shots"
rm -f "$shots"/*.png
source "$(dirname "$0")/window_test_lib.sh"

open_game_window --data-dir "$work/data"
# Without a window manager nothing gives the window the keyboard.
timeout 5 xdotool windowfocus --sync "$window" || fail "windowfocus"

# A key held for a moment, as a hand presses it: Dear ImGui 1.86 reads the keys' state once a
# frame, so a press and release within one frame (xdotool's, on a busy machine) would be lost.
hold() {  # X key name
    timeout 5 xdotool keydown --window "$window" "$1" || fail "keydown $1"
    sleep 0.2
    timeout 5 xdotool keyup --window "$window" "$1" || fail "keyup $1"
    sleep 0.6
}
changed() {  # two screenshots: pixels that differ beyond 2 %
    compare -metric AE -fuzz 2% "$1" "$2" null: 2>&1 | awk '{print int($1)}'
}
expect_changed() {  # what, minimum pixels, a, b
    local n
    n="$(changed "$3" "$4")"
    echo "$1: $n pixels changed"
    [ "$n" -ge "$2" ] || fail "$1: only $n pixels changed"
}
expect_logged() {  # a line of the game's log
    grep -qF -- "$1" "$work/game.log" || fail "the game did not log: $1"
}

tap 270 560   # the first-start panel
tap 270 668   # new game
sleep 1
key Escape    # the opening tutorial
tap 498 22    # settings
tap 270 794   # the save-text panel
shot 1-save-text-panel
tap 270 312   # export to the clipboard
shot 2-exported
expect_changed "export popup" 5000 "$shots/1-save-text-panel.png" "$shots/2-exported.png"
key Escape    # the popup
tap 270 420   # into the import box
hold ctrl+v
shot 3-pasted
expect_changed "the text pasted into the box" 2000 "$shots/1-save-text-panel.png" "$shots/3-pasted.png"
tap 128 668   # import
sleep 1
shot 4-title-after-import
expect_logged "[info] 校验成功"
expect_logged "[info] 存档版本号 = 34"
expect_changed "the title screen after the import" 50000 "$shots/3-pasted.png" "$shots/4-title-after-import.png"
tap 270 588   # continue
sleep 1
key Escape    # the offline popup, when there is one
shot 5-continued
expect_logged "[info] 加载新版存档成功"
expect_changed "continued from the imported save" 50000 "$shots/4-title-after-import.png" "$shots/5-continued.png"

# A text that is not a save: refused with the popup, the game stays where it is.
tap 498 22
tap 270 794
tap 270 420
hold ctrl+a
timeout 5 xdotool type --window "$window" 'not a save Check0123' || fail "type"
sleep 0.5
tap 128 668
shot 6-refused
expect_logged "[error] 校验失败0123"
expect_changed "the refusal's popup" 3000 "$shots/1-save-text-panel.png" "$shots/6-refused.png"
key Escape    # the popup
key Escape    # the save-text panel
tap 155 853   # quit
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not quit"
wait "$game_pid" || fail "the game ended with status $?"
game_pid=""
[ "$(grep -c '^\[error\]' "$work/game.log")" -eq 1 ] || fail "the game logged other errors"
echo "--- game log ---"
cat "$work/game.log"
echo "screenshots in $shots"
echo "PASS"
