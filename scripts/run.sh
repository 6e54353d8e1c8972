#!/usr/bin/env bash
# Installs what is missing, builds a Release tree and starts the game window. Without a display
# the game says so and how to run it under Xvfb. `scripts/run.sh --sim [args]` runs the headless
# simulator instead (see `--sim --help`); `scripts/run.sh --framework-demo` the idle framework's
# demo game, `scripts/run.sh --bee-garden` the second game built on the framework.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/install-deps.sh"
"$ROOT/scripts/build.sh" "$ROOT/build/release" Release -DVERDALO_BUILD_TESTS=OFF -DVERDALO_BUILD_BENCH=OFF
if [ "${1:-}" = "--sim" ]; then
    shift
    if [ $# -eq 0 ]; then
        set -- --stage 1 --seconds 1800 --policy greedy --report-every 60
    fi
    exec "$ROOT/build/release/src/apps/sim/verdalo-sim" "$@"
fi
if [ "${1:-}" = "--framework-demo" ]; then
    shift
    exec "$ROOT/build/release/framework-demo" "$@"
fi
if [ "${1:-}" = "--bee-garden" ]; then
    shift
    exec "$ROOT/build/release/bee-garden" "$@"
fi
exec "$ROOT/build/release/verdalo" "$@"
