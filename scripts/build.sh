#!/usr/bin/env bash
# Configures and builds one build tree, each library compiled in batches of merged files (unity).
#   build.sh <build-dir> <build-type> [extra cmake args...]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="$1"; shift
BUILD_TYPE="$1"; shift
cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" -DVERDALO_UNITY=ON "$@" >/dev/null
cmake --build "$BUILD_DIR" --parallel
