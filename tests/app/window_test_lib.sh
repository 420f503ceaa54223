# What the real-window tests share: a scratch directory, an Xvfb display of their own, clean-up,
# the game's window opened, and taps, keys and screenshots in the game's logical units. Source it
# after setting `game` (the program) and `shots` (the screenshot directory); open_game_window
# sets `window`, `win_x`, `win_y`, `win_w` and `win_h` once the game's window is up, and
# `game_pid` while the game runs.

work="$(mktemp -d)"
xvfb_pid=""
game_pid=""

cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -f "$work/game.log" ]; then
        echo "--- game log ---" >&2
        cat "$work/game.log" >&2
    fi
    exit 1
}

# A display number of our own: Xvfb picks a free one and reports it.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"

# Starts "$game" with the software renderer (no GPU behind Xvfb) and its arguments, its output
# added to $work/game.log, and waits for its window: sets game_pid, window and its geometry.
open_game_window() {
    SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "$game" "$@" >>"$work/game.log" 2>&1 &
    game_pid=$!
    window=""
    for _ in $(seq 200); do
        window="$(timeout 5 xdotool search --classname tomequest 2>/dev/null | head -n1)"
        [ -n "$window" ] && break
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window appeared"
        sleep 0.1
    done
    [ -n "$window" ] || fail "no game window within 20 s"
    sleep 1
    eval "$(timeout 5 xdotool getwindowgeometry --shell "$window")"
    win_x=$X win_y=$Y win_w=$WIDTH win_h=$HEIGHT
}

# The screens are laid out in 540 x 960 logical units, scaled uniformly and centred.
to_window() {
    awk -v w="$win_w" -v h="$win_h" -v x="$1" -v y="$2" 'BEGIN {
        s = w / 540; if (h / 960 < s) s = h / 960
        printf "%d %d", (w - 540 * s) / 2 + x * s, (h - 960 * s) / 2 + y * s }'
}

tap() {  # logical x, y
    local p
    p="$(to_window "$1" "$2")"
    timeout 5 xdotool mousemove --window "$window" $p || fail "mousemove"
    sleep 0.2
    timeout 5 xdotool mousedown 1 && sleep 0.1 && timeout 5 xdotool mouseup 1 || fail "click"
    sleep 0.6
}

key() {  # X key name
    timeout 5 xdotool key --window "$window" "$1" || fail "key $1"
    sleep 0.6
}

shot() {  # name
    timeout 10 xwd -root -silent >"$work/screen.xwd" || fail "xwd"
    convert "xwd:$work/screen.xwd" -crop "${win_w}x${win_h}+${win_x}+${win_y}" +repage \
        "$shots/$1.png" || fail "convert"
}
