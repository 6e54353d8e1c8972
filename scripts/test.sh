#!/usr/bin/env bash
# Installs what is missing, builds every target and runs every test.
#   scripts/test.sh                     GCC, in build/test
#   scripts/test.sh --sanitize          GCC with AddressSanitizer + UndefinedBehaviorSanitizer, build/asan
#   scripts/test.sh --clang             clang 14, build/clang
#   scripts/test.sh --clang --sanitize  clang 14 with ASan + UBSan, in build/clang-asan; also builds the
#                                       fuzz targets (libFuzzer coverage everywhere), as CI does
# VERDALO_ASSETS_FROM=<a GCC build>/assets lets a clang build take that build's pictures and sounds
# instead of drawing its own (and so run the golden screenshots too).
# Options come in any order. Other arguments (after "--", or any not named above) go to ctest,
# for example: scripts/test.sh --sanitize -R StorageManager
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/install-deps.sh"

CLANG=0
SANITIZE=0
CTEST_ARGS=()
while [ $# -gt 0 ]; do
    case "$1" in
    --sanitize) SANITIZE=1 ;;
    --clang) CLANG=1 ;;
    --) shift; CTEST_ARGS+=("$@"); break ;;
    *) CTEST_ARGS+=("$1") ;;
    esac
    shift
done

CMAKE_ARGS=()
EXCLUDE=()
BUILD_DIR="$ROOT/build/test"
if [ "$CLANG" = 1 ]; then
    CMAKE_ARGS+=(-DCMAKE_CXX_COMPILER=clang++-14)
    # The golden screenshots are the pictures of the GCC build's asset generator; clang's differ by
    # a few levels along anti-aliased edges. With a GCC build's assets (VERDALO_ASSETS_FROM, as CI
    # gives) they hold here too.
    if [ -n "${VERDALO_ASSETS_FROM:-}" ]; then
        CMAKE_ARGS+=("-DVERDALO_ASSETS_FROM=$(cd "$VERDALO_ASSETS_FROM" && pwd)")
    else
        EXCLUDE+=(GoldenScreens)
    fi
    BUILD_DIR="$ROOT/build/clang"
fi
if [ "$SANITIZE" = 1 ]; then
    # -O2: the reports keep their lines, and the forecasting code runs twice as fast as at -O1.
    CMAKE_ARGS+=(-DVERDALO_SANITIZE=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g -DNDEBUG")
    BUILD_DIR="$ROOT/build/asan"
    # The panel tours forecast an hour at each of their stops, ten times slower under the
    # sanitizers: here the layout tour walks twice (English with short numbers, Chinese with full
    # numbers at the largest text) and the English-only tour, the same walk, not at all; the plain
    # build walks them all.
    EXCLUDE+=("PanelLayout.EveryTextAndControlStaysOnItsPanel/(CNShort|CNFull|ENFull)( |$)"
        "PanelLayout.EveryTextAndControlStaysOnItsPanel/(ENFullText125|ENFullText150|CNFullText125)( |$)"
        "EnglishScenes.EveryStopOfTheTourShowsOnlyEnglish/")
    if [ "$CLANG" = 1 ]; then
        CMAKE_ARGS+=(-DVERDALO_FUZZ=ON)
        BUILD_DIR="$ROOT/build/clang-asan"
    fi
fi
if [ -n "${CI:-}" ]; then
    CMAKE_ARGS+=(-DVERDALO_WERROR=ON)
fi

"$ROOT/scripts/build.sh" "$BUILD_DIR" RelWithDebInfo "${CMAKE_ARGS[@]}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
if [ ${#EXCLUDE[@]} -gt 0 ]; then
    CTEST_ARGS+=(-E "$(IFS='|'; echo "${EXCLUDE[*]}")")
fi
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)" "${CTEST_ARGS[@]}"
