#!/usr/bin/env bash
# Builds a save fuzz target with clang (libFuzzer, ASan, UBSan) in build/fuzz and runs it.
#   scripts/fuzz.sh [SECONDS] [JOBS] [TARGET]   default 120 s on one process; any finding fails
# TARGET is "start" (a whole start from the file, the default) or "decode" (the save text decoder
# alone, much faster per input). Each keeps its corpus in <build>/corpus-<TARGET>.
# Extra libFuzzer options can be passed in FUZZ_ARGS. Findings are written to <build>/findings.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/install-deps.sh"
SECONDS_TO_RUN="${1:-120}"
JOBS="${2:-1}"
TARGET="${3:-start}"
case "$TARGET" in start | decode) ;; *) echo "fuzz.sh: unknown target $TARGET (start or decode)"; exit 2 ;; esac
# VERDALO_FUZZ_BUILD names a build already configured with fuzzing (the clang sanitizer build of
# scripts/test.sh --clang --sanitize, as CI does); without it, build/fuzz holds the fuzz targets alone.
if [ -n "${VERDALO_FUZZ_BUILD:-}" ]; then
    BUILD_DIR="$(cd "$VERDALO_FUZZ_BUILD" && pwd)"
    grep -q '^VERDALO_FUZZ:BOOL=ON' "$BUILD_DIR/CMakeCache.txt" ||
        { echo "fuzz.sh: $BUILD_DIR is not configured with VERDALO_FUZZ=ON"; exit 2; }
else
    BUILD_DIR="$ROOT/build/fuzz"
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 -DVERDALO_UNITY=ON \
        -DVERDALO_FUZZ=ON -DVERDALO_BUILD_TESTS=OFF -DVERDALO_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$BUILD_DIR" --parallel --target "save_${TARGET}_fuzz" save_start_fuzz_seeds
CORPUS="$BUILD_DIR/corpus-$TARGET"
mkdir -p "$CORPUS" "$BUILD_DIR/findings"
FORK=()
if [ "$JOBS" -gt 1 ]; then FORK=(-fork="$JOBS"); fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# shellcheck disable=SC2086
"$BUILD_DIR/fuzz/save_${TARGET}_fuzz" "${FORK[@]}" -max_total_time="$SECONDS_TO_RUN" \
    -dict="$ROOT/fuzz/save.dict" -artifact_prefix="$BUILD_DIR/findings/" -print_final_stats=1 \
    ${FUZZ_ARGS:-} "$CORPUS" "$BUILD_DIR/fuzz/seeds"
