#!/usr/bin/env bash
# Installs what is missing, builds every target and runs every test.
#   scripts/test.sh              normal build in build/test
#   scripts/test.sh --sanitize   AddressSanitizer + UndefinedBehaviorSanitizer in build/asan
#   scripts/test.sh --clang      the same suite built with clang 14 in build/clang
# Extra arguments after "--" go to ctest (for example -R StorageManager).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/install-deps.sh"

BUILD_DIR="$ROOT/build/test"
CMAKE_ARGS=()
CTEST_ARGS=()
if [ "${1:-}" = "--sanitize" ]; then
    shift
    BUILD_DIR="$ROOT/build/asan"
    CMAKE_ARGS+=(-DVERDALO_SANITIZE=ON)
fi
if [ "${1:-}" = "--clang" ]; then
    shift
    BUILD_DIR="$ROOT/build/clang"
    CMAKE_ARGS+=(-DCMAKE_CXX_COMPILER=clang++-14)
    # The golden screenshots are the pictures of the GCC build's asset generator; clang's differ by
    # a few levels along anti-aliased edges.
    CTEST_ARGS+=(-E GoldenScreens)
fi
if [ "${1:-}" = "--" ]; then shift; fi
if [ -n "${CI:-}" ]; then
    CMAKE_ARGS+=(-DVERDALO_WERROR=ON)
fi

"$ROOT/scripts/build.sh" "$BUILD_DIR" RelWithDebInfo "${CMAKE_ARGS[@]}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)" "${CTEST_ARGS[@]}" "$@"
