#!/usr/bin/env bash
# Installs what is missing, builds a Release tree and runs the best program there is:
# the logic-frame benchmark of the gameplay core until the simulator exists.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/install-deps.sh"
"$ROOT/scripts/build.sh" "$ROOT/build/release" Release -DVERDALO_BUILD_TESTS=OFF
exec "$ROOT/build/release/bench/gamelib_bench" "$@"
