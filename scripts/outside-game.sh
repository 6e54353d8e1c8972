#!/usr/bin/env bash
# The framework as another project uses it: builds the engine and framework alone (VERDALO_FRAMEWORK_ONLY)
# and installs them, then copies the lemonade stand's folder and its tests' folder out of the tree and
# builds each as a project of its own against that install (find_package(VerdaloFramework)), and runs
# the tests (they link the installed headless test support).
#   outside-game.sh [WORK]    WORK defaults to build/outside; the game ends up as WORK/game/lemonade-stand
# CI=... turns warnings into errors in the framework build, as the other builds do.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
WORK="$(mkdir -p "${1:-$ROOT/build/outside}" && cd "${1:-$ROOT/build/outside}" && pwd)"
"$ROOT/scripts/install-deps.sh"

# Unoptimised: what is checked here is the install and its use, not speed.
FLAGS=(-G Ninja -DCMAKE_BUILD_TYPE=Debug)
WERROR=()
[ -n "${CI:-}" ] && WERROR=(-DVERDALO_WERROR=ON)
PREFIX="$WORK/install"
echo "outside: the framework alone, installed into $PREFIX"
cmake -S "$ROOT" -B "$WORK/framework" "${FLAGS[@]}" "${WERROR[@]}" -DVERDALO_UNITY=ON -DVERDALO_FRAMEWORK_ONLY=ON \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" >/dev/null
cmake --build "$WORK/framework" --parallel
cmake --install "$WORK/framework" >/dev/null

# Copies, so that nothing of the tree but the install is in reach.
rm -rf "$WORK/src"
mkdir -p "$WORK/src"
cp -r "$ROOT/src/apps/lemonade" "$WORK/src/lemonade"
cp -r "$ROOT/tests/apps/lemonade" "$WORK/src/lemonade-tests"
echo "outside: the lemonade stand as a project of its own"
cmake -S "$WORK/src/lemonade" -B "$WORK/game" "${FLAGS[@]}" -DCMAKE_PREFIX_PATH="$PREFIX" >/dev/null
cmake --build "$WORK/game" --parallel
echo "outside: its tests against the installed headless support"
cmake -S "$WORK/src/lemonade-tests" -B "$WORK/tests" "${FLAGS[@]}" -DCMAKE_PREFIX_PATH="$PREFIX" \
    -DLEMONADE_SOURCE_DIR="$WORK/src/lemonade" >/dev/null
cmake --build "$WORK/tests" --parallel
ctest --test-dir "$WORK/tests" --output-on-failure
echo "outside: built $WORK/game/lemonade-stand"
