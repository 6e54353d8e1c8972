#!/usr/bin/env bash
# Plays the real game in a real X window under Xvfb, as a player would: New Game, Stage 1, twelve
# seconds of play, the statistics board opened and closed, back to the main menu and Continue, then
# the system menu's exit button. Then a second window on the same save (it must say so and quit with
# 6), the first closed by its window's close button before its autosave (it must save first), and
# SIGTERM (the same).
# Checks that the autosave wrote stage 1 and leaves screenshots. Then the same for the framework
# demo beside it (New Game, twelve seconds, its save-and-exit button), and the bee garden (New Game, a
# purchase, save and exit).   window-check.sh <verdalo binary> <output folder>
set -euo pipefail
BIN="$1"
OUT="$2"
mkdir -p "$OUT"
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "window-check: $tool is missing"; exit 1; }
done
DATA="$(mktemp -d)"
DISPLAY_NUMBER=":$((90 + RANDOM % 100))"
Xvfb "$DISPLAY_NUMBER" -screen 0 1024x768x24 -nolisten tcp >"$OUT/xvfb.log" 2>&1 &
XVFB=$!
cleanup() { kill "$XVFB" 2>/dev/null || true; rm -rf "$DATA"; }
trap cleanup EXIT
export DISPLAY="$DISPLAY_NUMBER" XDG_DATA_HOME="$DATA"
sleep 1

# Window pixels, y down, of the 1024 x 768 layout.
click() { xdotool mousemove --window "$WINDOW" "$1" "$2" click 1; sleep 0.7; }
# Starts a game of this build (the file beside BIN) with its log, and waits for its window.
launch() {
    "$(dirname "$BIN")/$1" >"$OUT/$1.log" 2>&1 &
    GAME=$!
    WINDOW="$(timeout 20 xdotool search --sync --name "$2" | head -1)"
    xdotool windowmove "$WINDOW" 0 0
    sleep 1
}
# After an exit button: the game must have quit within five seconds, cleanly.
expect_quit() {
    for _ in $(seq 1 50); do kill -0 "$GAME" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$GAME" 2>/dev/null; then echo "window-check: $1 did not quit"; kill "$GAME"; exit 1; fi
    wait "$GAME"
}

launch "$(basename "$BIN")" 'Verdalo Island'
click 512 474   # New Game
click 282 454   # Stage 1
sleep 12
SAVE="$DATA/Verdalo/VerdaloIsland/save.json"
if ! grep -q '"stageId": "STAGEID_1"' "$SAVE" 2>/dev/null; then
    echo "window-check: no autosave of stage 1 in $SAVE"; cat "$OUT/verdalo.log"; exit 1
fi
import -window root "$OUT/play-scene.png"
click 793 48    # the statistics board
import -window root "$OUT/statistics-board.png"
click 512 656   # its close button
click 976 48    # pause
import -window root "$OUT/system-menu.png"
click 622 313   # back to the main menu (saves first)
grep -q 'back to the menu' "$OUT/verdalo.log" || { echo "window-check: the main-menu button did not go back"; exit 1; }
import -window root "$OUT/menu-after-back.png"
click 512 384   # Continue: the same island again
[ "$(grep -c 'DemoPlayScreen\] show done' "$OUT/verdalo.log")" -ge 2 ] || { echo "window-check: Continue after going back did not play"; exit 1; }
click 976 48    # pause
click 572 444   # exit (saves, then quits)
expect_quit "the exit button"

# Two windows on one save: the second says so before any menu and quits with 6 from its button.
# The first, closed by the window's close button three seconds into a Continue (before its autosave),
# saves first and quits; so does a SIGTERM.
saves() { grep -c 'DemoSaveHandler\] saveCurrent called' "$1" || true; }
launch "$(basename "$BIN")" 'Verdalo Island'
FIRST=$GAME
FIRST_WINDOW=$WINDOW
click 512 384   # Continue
"$BIN" >"$OUT/verdalo-second.log" 2>&1 &
SECOND=$!
SECOND_WINDOW="$(timeout 20 xdotool search --sync --pid "$SECOND" --name 'Verdalo Island' | head -1)"
xdotool windowmove "$SECOND_WINDOW" 0 0; sleep 1.5
import -window root "$OUT/save-in-use.png"
xdotool mousemove --window "$SECOND_WINDOW" 512 499 click 1   # Quit / 退出
code=0; wait "$SECOND" || code=$?
[ "$code" = 6 ] || { echo "window-check: the second window on one save ended with $code, not 6"; cat "$OUT/verdalo-second.log"; exit 1; }
grep -q 'already running with this save' "$OUT/verdalo-second.log" || { echo "window-check: the second window did not say the save is in use"; exit 1; }
sleep 2
before="$(saves "$OUT/verdalo.log")"
python3 "$(dirname "$0")/close-window.py" "$FIRST_WINDOW"
GAME=$FIRST
expect_quit "the window's close button"
[ "$(saves "$OUT/verdalo.log")" -gt "$before" ] || { echo "window-check: closing the window saved nothing"; cat "$OUT/verdalo.log"; exit 1; }
launch "$(basename "$BIN")" 'Verdalo Island'
click 512 384   # Continue
sleep 2
before="$(saves "$OUT/verdalo.log")"
kill -TERM "$GAME"
expect_quit "SIGTERM"
[ "$(saves "$OUT/verdalo.log")" -gt "$before" ] || { echo "window-check: SIGTERM saved nothing"; cat "$OUT/verdalo.log"; exit 1; }
grep -q '"stageId": "STAGEID_1"' "$SAVE" || { echo "window-check: the save after closing holds no stage 1"; exit 1; }

launch framework-demo 'framework demo'
click 512 434   # New Game
sleep 12
SAVE="$DATA/Verdalo/FrameworkDemo/save.json"
if ! grep -q '"stageId": "STAGEID_1"' "$SAVE" 2>/dev/null; then
    echo "window-check: no autosave of the framework demo in $SAVE"; cat "$OUT/framework-demo.log"; exit 1
fi
# The pointer on the first construction's upgrade button: the guide info stays up beside the board.
xdotool mousemove --window "$WINDOW" 227 167; sleep 0.7
import -window root "$OUT/framework-demo.png"
click 922 734   # save and exit
expect_quit "the demo's exit button"
# The bee garden, the second game on the framework: its menu, New Game, a flower bed bought on cell
# (1, 0) through the kind board (x field emptied and typed), then its save-and-exit button.
launch bee-garden 'Bee Garden'
import -window root "$OUT/bee-garden-menu.png"
click 512 444   # New Game
click 748 160   # the flower bed's x field
xdotool key BackSpace type 1; sleep 0.5
click 932 160   # build
sleep 2
xdotool mousemove --window "$WINDOW" 100 143; sleep 0.7   # the guide info of the first bed
import -window root "$OUT/bee-garden-play.png"
click 922 734   # save and exit
expect_quit "the bee garden's exit button"
SAVE="$DATA/Verdalo/BeeGarden/save.json"
if [ "$(grep -c '"prototypeId": "ENUM_CSTR@FLOWER_BED"' "$SAVE" 2>/dev/null)" != 2 ]; then
    echo "window-check: the bee garden's save in $SAVE holds no bought flower bed"; cat "$OUT/bee-garden.log"; exit 1
fi
echo "window-check: bee garden played (screenshots $OUT/bee-garden-menu.png, $OUT/bee-garden-play.png)"
echo "window-check: passed (screenshots $OUT/play-scene.png, $OUT/statistics-board.png, $OUT/save-in-use.png, $OUT/framework-demo.png)"
