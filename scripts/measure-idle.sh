#!/usr/bin/env bash
# Measures the game as built in a real X window under Xvfb, as it sits idle: the CPU share of one
# core on the menu at rest, in the play scene (stage 1) at rest with the pointer still and with the
# window hidden (unmapped, as a window manager does on minimising), and the resident memory in play.
# CPU is the game's own process time from /proc/<pid>/stat over 20 s (so other work on the machine
# does not count), printed as a share of one core; run the script three times and quote medians.
#   measure-idle.sh [verdalo binary] [seconds per figure]      (default build/release/verdalo, 20)
# Extra environment (SDL_RENDER_DRIVER, VERDALO_RENDERER, ...) is passed to the game.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BIN="${1:-$ROOT/build/release/verdalo}"
SECONDS_PER_FIGURE="${2:-20}"
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "measure-idle: $tool is missing"; exit 1; }
done
[ -x "$BIN" ] || { echo "measure-idle: no game at $BIN (build it: scripts/build.sh build/release Release)"; exit 1; }

# shellcheck source=xvfb-lib.sh
. "$ROOT/scripts/xvfb-lib.sh"
DATA="$(mktemp -d)"
GAME=""
cleanup() {
    if [ -n "$GAME" ]; then kill "$GAME" 2>/dev/null || true; fi
    kill "${XVFB_PID:-}" 2>/dev/null || true
    rm -rf "$DATA"
}
trap cleanup EXIT
export XDG_DATA_HOME="$DATA"
start_xvfb "$DATA/xvfb.log"

"$BIN" >"$DATA/verdalo.log" 2>&1 &
GAME=$!
WINDOW="$(timeout 20 xdotool search --sync --onlyvisible --name 'Verdalo Island' | head -1)" ||
    { echo "measure-idle: no game window"; cat "$DATA/verdalo.log"; exit 1; }
xdotool windowmove "$WINDOW" 0 0
TICKS="$(getconf CLK_TCK)"

# CPU share (percent of one core) of the game over the measuring time.
cpu_share() {
    local before after
    before="$(awk '{print $14 + $15}' "/proc/$GAME/stat")"
    sleep "$SECONDS_PER_FIGURE"
    after="$(awk '{print $14 + $15}' "/proc/$GAME/stat")"
    awk -v d="$((after - before))" -v t="$TICKS" -v s="$SECONDS_PER_FIGURE" 'BEGIN {printf "%.2f", d * 100 / t / s}'
}
rss_mb() { awk '/VmRSS/ {printf "%.0f", $2 / 1024}' "/proc/$GAME/status"; }
click() {
    local before
    before="$(screen_hash)"
    xdotool mousemove --window "$WINDOW" "$1" "$2" click 1
    wait_settled "$before"
}
# The pointer off every control; the figure starts once the screen has stopped changing.
rest_pointer() {
    local before
    before="$(screen_hash)"
    xdotool mousemove --window "$WINDOW" 1010 400
    wait_settled "$before" 3
}

wait_for "the first frame" 10 screen_drawn || { echo "measure-idle: the game drew nothing"; exit 1; }
rest_pointer
MENU="$(cpu_share)"
click 512 474   # New Game
click 282 454   # Stage 1
wait_for "the play scene" 10 grep -q 'DemoPlayScreen\] show done' "$DATA/verdalo.log" ||
    { echo "measure-idle: Stage 1 did not start"; cat "$DATA/verdalo.log"; exit 1; }
rest_pointer
PLAY="$(cpu_share)"
RSS="$(rss_mb)"
xdotool windowunmap "$WINDOW"
# Hidden, the game drops to its hidden frame rate within a frame or two; a second is ample.
sleep 1
HIDDEN="$(cpu_share)"
xdotool windowmap "$WINDOW"

echo "menu at rest:              ${MENU} % of one core"
echo "play scene at rest:        ${PLAY} % of one core (pointer still)"
echo "play scene hidden:         ${HIDDEN} % of one core"
echo "resident memory in play:   ${RSS} MB"
grep -m1 'renderer' "$DATA/verdalo.log" || true
