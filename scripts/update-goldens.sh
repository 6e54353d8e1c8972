#!/usr/bin/env bash
# Writes the golden screenshots (tests/data/golden/*.png) anew from the game as built, after a
# change to what a player sees. Look at each changed picture (git diff --stat, then view them)
# before committing it.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/build.sh" "$ROOT/build/test" RelWithDebInfo
VERDALO_UPDATE_GOLDENS=1 ctest --test-dir "$ROOT/build/test" --output-on-failure -R 'GoldenScreens'
git -C "$ROOT" status --short tests/data/golden
