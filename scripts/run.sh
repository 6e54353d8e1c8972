#!/usr/bin/env bash
# Installs what is missing, builds a Release tree and runs the best program there is: for now
# the headless simulator. Without arguments it plays stage 1 greedily for half an hour of logic
# time with a report every minute; any arguments go to the simulator (see --help).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/install-deps.sh"
"$ROOT/scripts/build.sh" "$ROOT/build/release" Release -DVERDALO_BUILD_TESTS=OFF
if [ $# -eq 0 ]; then
    set -- --stage 1 --seconds 1800 --policy greedy --report-every 60
fi
exec "$ROOT/build/release/src/sim/verdalo-sim" "$@"
