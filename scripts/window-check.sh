#!/usr/bin/env bash
# Plays the real game in a real X window under Xvfb, as a player would: New Game, Stage 1, play until
# the autosave has written stage 1, the statistics board opened and closed, back to the main menu and
# Continue, then the system menu's exit button; a second window on the same save (it must say so and
# quit with 6), the first closed by its window's close button before any autosave (it must save first),
# and SIGTERM (the same). Leaves screenshots. Then the same for the framework
# demo beside it (New Game, its autosave, its save-and-exit button), the bee garden (New Game, a
# purchase, save and exit) and the lemonade stand (New Game, a stand bought on the nearest free cell,
# save and exit, Continue, SIGTERM saves); "game-only" stops after the game (an installed package holds
# no demos), "lemonade-only" plays only the lemonade stand, BIN being its program (built anywhere).
#   window-check.sh <verdalo binary> <output folder> [game-only]
#   window-check.sh <lemonade-stand binary> <output folder> lemonade-only
# Every step waits for what it needs (a window, a log line, a file, the screen to settle after a
# click) with a time limit.
set -euo pipefail
BIN="$1"
OUT="$2"
ONLY="${3:-}"
mkdir -p "$OUT"
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "window-check: $tool is missing"; exit 1; }
done
# shellcheck source=xvfb-lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/xvfb-lib.sh"
DATA="$(mktemp -d)"
GAME=""
cleanup() {
    if [ -n "$GAME" ]; then kill "$GAME" 2>/dev/null || true; fi
    kill "${XVFB_PID:-}" 2>/dev/null || true
    rm -rf "$DATA"
}
trap cleanup EXIT
export XDG_DATA_HOME="$DATA"
start_xvfb "$OUT/xvfb.log"

fail() { echo "window-check: $1"; [ -n "${2:-}" ] && cat "$2"; exit 1; }
# Window pixels, y down, of the 1024 x 768 layout; returns once the screen has settled.
click() {
    local before
    before="$(screen_hash)"
    xdotool mousemove --window "$WINDOW" "$1" "$2" click 1
    wait_settled "$before"
}
logged() { grep -q -- "$2" "$OUT/$1.log"; }
logged_twice() { [ "$(grep -c -- "$2" "$OUT/$1.log")" -ge 2 ]; }
saved() { grep -q "$2" "$1" 2>/dev/null; }
# Starts a game of this build (the file beside BIN) with its log, waits for its window and its first
# drawn frame.
launch() {
    "$(dirname "$BIN")/$1" >"$OUT/$1.log" 2>&1 &
    GAME=$!
    WINDOW="$(timeout 20 xdotool search --sync --onlyvisible --name "$2" | head -1)" || fail "no window \"$2\"" "$OUT/$1.log"
    xdotool windowmove "$WINDOW" 0 0
    wait_for "the first frame of $1" 10 screen_drawn || fail "$1 drew nothing" "$OUT/$1.log"
    wait_settled ""
    # No window manager gives the window the keyboard; it can take it once it is mapped and drawn.
    xdotool windowfocus --sync "$WINDOW"
}
# After an exit button: the game must have quit within five seconds, cleanly.
expect_quit() {
    wait_for "$1 to quit" 5 bash -c "! kill -0 $GAME 2>/dev/null" || { kill "$GAME"; exit 1; }
    wait "$GAME"
    GAME=""
}

# The lemonade stand, a game of the framework's kit: its menu, New Game, a stand bought on the nearest
# free cell, save and exit; again with Continue, and SIGTERM must save.
play_lemonade() {
    local bin=$1 save="$DATA/LemonadeWorks/LemonadeStand/save.json" saves
    "$bin" >"$OUT/lemonade-stand.log" 2>&1 &
    GAME=$!
    WINDOW="$(timeout 20 xdotool search --sync --onlyvisible --name 'Lemonade Stand' | head -1)" ||
        fail "no window \"Lemonade Stand\"" "$OUT/lemonade-stand.log"
    xdotool windowmove "$WINDOW" 0 0
    wait_for "the first frame of the lemonade stand" 10 screen_drawn || fail "the lemonade stand drew nothing" "$OUT/lemonade-stand.log"
    wait_settled ""
    import -window root "$OUT/lemonade-menu.png"
    click 512 444   # New Game
    wait_for "the lemonade stand's play scene" 10 logged lemonade-stand 'StandardPlayScreen\] show done' ||
        fail "the lemonade stand's New Game did not start" "$OUT/lemonade-stand.log"
    click 932 225   # build a stand
    before="$(screen_hash)"
    xdotool mousemove --window "$WINDOW" 100 196   # the guide info of the stand
    wait_settled "$before"
    import -window root "$OUT/lemonade-play.png"
    click 922 734   # save and exit
    expect_quit "the lemonade stand's exit button"
    grep -q '"prototypeId": "LEMONADE_STAND"' "$save" 2>/dev/null ||
        fail "the lemonade stand's save in $save holds no bought stand" "$OUT/lemonade-stand.log"
    grep -q '"bestTill": ' "$save" || fail "the lemonade stand's save holds no best till" "$OUT/lemonade-stand.log"
    "$bin" >"$OUT/lemonade-stand.log" 2>&1 &
    GAME=$!
    WINDOW="$(timeout 20 xdotool search --sync --onlyvisible --name 'Lemonade Stand' | head -1)" ||
        fail "no second window \"Lemonade Stand\"" "$OUT/lemonade-stand.log"
    xdotool windowmove "$WINDOW" 0 0
    wait_for "the lemonade stand's menu" 10 screen_drawn || fail "the lemonade stand drew nothing" "$OUT/lemonade-stand.log"
    wait_settled ""
    click 512 354   # Continue
    wait_for "the lemonade stand's Continue" 10 logged lemonade-stand 'StandardPlayScreen\] show done' ||
        fail "the lemonade stand's Continue did not play" "$OUT/lemonade-stand.log"
    saves=$(grep -c 'StandardSaveHandler\] saveCurrent called' "$OUT/lemonade-stand.log" || true)
    kill -TERM "$GAME"
    expect_quit "SIGTERM on the lemonade stand"
    [ "$(grep -c 'StandardSaveHandler\] saveCurrent called' "$OUT/lemonade-stand.log")" -gt "$saves" ] ||
        fail "SIGTERM on the lemonade stand saved nothing" "$OUT/lemonade-stand.log"
    echo "window-check: lemonade stand played (screenshots $OUT/lemonade-menu.png, $OUT/lemonade-play.png)"
}
if [ "$ONLY" = lemonade-only ]; then
    play_lemonade "$BIN"
    exit 0
fi

launch "$(basename "$BIN")" 'Verdalo Island'
click 512 474   # New Game
click 282 454   # Stage 1
wait_for "the play scene" 10 logged verdalo 'DemoPlayScreen\] show done' || fail "Stage 1 did not start" "$OUT/verdalo.log"
SAVE="$DATA/Verdalo/VerdaloIsland/save.json"
wait_for "the autosave of stage 1" 30 saved "$SAVE" '"stageId": "STAGEID_1"' ||
    fail "no autosave of stage 1 in $SAVE" "$OUT/verdalo.log"
import -window root "$OUT/play-scene.png"
click 793 48    # the statistics board
import -window root "$OUT/statistics-board.png"
click 512 656   # its close button
click 976 48    # pause
import -window root "$OUT/system-menu.png"
click 622 313   # back to the main menu (saves first)
wait_for "the menu" 10 logged verdalo 'back to the menu' || fail "the main-menu button did not go back" "$OUT/verdalo.log"
import -window root "$OUT/menu-after-back.png"
click 512 384   # Continue: the same island again
wait_for "Continue" 10 logged_twice verdalo 'DemoPlayScreen\] show done' || fail "Continue after going back did not play" "$OUT/verdalo.log"
click 976 48    # pause
click 572 444   # exit (saves, then quits)
expect_quit "the exit button"
if [ "$ONLY" = game-only ]; then
    echo "window-check: passed, the game only (screenshots $OUT/play-scene.png, $OUT/statistics-board.png)"
    exit 0
fi

# Two windows on one save: the second says so before any menu and quits with 6 from its button.
# The first, closed by its window's close button right after a Continue (before any autosave), saves
# first and quits; so does SIGTERM.
saves() { grep -c 'DemoSaveHandler\] saveCurrent called' "$OUT/verdalo.log" || true; }
launch "$(basename "$BIN")" 'Verdalo Island'
click 512 384   # Continue
wait_for "Continue" 10 logged verdalo 'DemoPlayScreen\] show done' || fail "Continue did not play" "$OUT/verdalo.log"
FIRST=$GAME
FIRST_WINDOW=$WINDOW
"$BIN" >"$OUT/verdalo-second.log" 2>&1 &
SECOND=$!
WINDOW="$(timeout 20 xdotool search --sync --onlyvisible --pid "$SECOND" --name 'Verdalo Island' | head -1)" ||
    fail "no second window" "$OUT/verdalo-second.log"
xdotool windowmove "$WINDOW" 0 0
wait_for "the second window's notice" 10 logged verdalo-second 'already running with this save' ||
    fail "the second window did not say the save is in use" "$OUT/verdalo-second.log"
wait_settled ""
import -window root "$OUT/save-in-use.png"
click 512 499   # Quit / 退出
code=0
wait "$SECOND" || code=$?
[ "$code" = 6 ] || fail "the second window on one save ended with $code, not 6" "$OUT/verdalo-second.log"
before="$(saves)"
python3 "$(dirname "${BASH_SOURCE[0]}")/close-window.py" "$FIRST_WINDOW"
GAME=$FIRST
expect_quit "the window's close button"
[ "$(saves)" -gt "$before" ] || fail "closing the window saved nothing" "$OUT/verdalo.log"
launch "$(basename "$BIN")" 'Verdalo Island'
click 512 384   # Continue
wait_for "Continue" 10 logged verdalo 'DemoPlayScreen\] show done' || fail "Continue did not play" "$OUT/verdalo.log"
before="$(saves)"
kill -TERM "$GAME"
expect_quit "SIGTERM"
[ "$(saves)" -gt "$before" ] || fail "SIGTERM saved nothing" "$OUT/verdalo.log"
saved "$SAVE" '"stageId": "STAGEID_1"' || fail "the save after closing holds no stage 1"

launch framework-demo 'framework demo'
click 512 434   # New Game
wait_for "the demo's play scene" 10 logged framework-demo 'PlayScreen\] show done' ||
    fail "the demo's New Game did not start" "$OUT/framework-demo.log"
SAVE="$DATA/Verdalo/FrameworkDemo/save.json"
wait_for "the framework demo's autosave" 30 saved "$SAVE" '"stageId": "STAGEID_1"' ||
    fail "no autosave of the framework demo in $SAVE" "$OUT/framework-demo.log"
# The pointer on the first construction's upgrade button: the guide info stays up beside the board.
before="$(screen_hash)"
xdotool mousemove --window "$WINDOW" 227 167
wait_settled "$before"
import -window root "$OUT/framework-demo.png"
click 922 734   # save and exit
expect_quit "the demo's exit button"
# The bee garden, the second game on the framework: its menu, New Game, a flower bed bought on cell
# (1, 0) through the kind board (x field emptied and typed), then its save-and-exit button.
launch bee-garden 'Bee Garden'
import -window root "$OUT/bee-garden-menu.png"
click 512 444   # New Game
wait_for "the bee garden's play scene" 10 logged bee-garden 'PlayScreen\] show done' ||
    fail "the bee garden's New Game did not start" "$OUT/bee-garden.log"
click 748 160   # the flower bed's x field
before="$(screen_hash)"
xdotool key BackSpace type 1
wait_settled "$before"
click 932 160   # build
before="$(screen_hash)"
xdotool mousemove --window "$WINDOW" 100 143   # the guide info of the first bed
wait_settled "$before"
import -window root "$OUT/bee-garden-play.png"
click 922 734   # save and exit
expect_quit "the bee garden's exit button"
SAVE="$DATA/Verdalo/BeeGarden/save.json"
if [ "$(grep -c '"prototypeId": "ENUM_CSTR@FLOWER_BED"' "$SAVE" 2>/dev/null)" != 2 ]; then
    fail "the bee garden's save in $SAVE holds no bought flower bed" "$OUT/bee-garden.log"
fi
echo "window-check: bee garden played (screenshots $OUT/bee-garden-menu.png, $OUT/bee-garden-play.png)"
play_lemonade "$(dirname "$BIN")/lemonade-stand"
echo "window-check: passed (screenshots $OUT/play-scene.png, $OUT/statistics-board.png, $OUT/save-in-use.png, $OUT/framework-demo.png)"
