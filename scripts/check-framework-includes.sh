#!/usr/bin/env bash
# Fails when the idle framework, or the bee garden built on it, includes anything of the island game:
# its content, map, boards, panels, programs, side files or generated-asset catalog.
#   check-framework-includes.sh <repository root>
set -euo pipefail
ROOT="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
ISLAND='#include *"(DemoGameCore|Map|NewUI|panels|verdalo|sim|frameworkdemo|assetgen|adapters|offline)/'
ISLAND_TARGETS="democore|demogame|islandmap|newui_[a-z]+|panels_[a-z]+|adapters|offline|simlib|asset_catalog|game_assets|frameworkdemo"
FOLDERS=("$ROOT/src/enginecore" "$ROOT/src/enginecorelib" "$ROOT/src/beegarden" "$ROOT/tests/beegarden")
FOUND="$(grep -rnE "$ISLAND" "${FOLDERS[@]}" || true)"
if [ -n "$FOUND" ]; then
    echo "The framework or the bee garden includes island code:"
    echo "$FOUND"
    exit 1
fi
# The bee garden loads none of the island's generated files either: its pictures and font are its own.
ASSETS="$(grep -rnE '"(game/|fonts/|audio/|button2_rounded)' "$ROOT/src/beegarden" "$ROOT/tests/beegarden" || true)"
if [ -n "$ASSETS" ]; then
    echo "The bee garden loads island assets:"
    echo "$ASSETS"
    exit 1
fi
# Nor do their targets link (or wait for) any of the island's.
LINKS="$(find "${FOLDERS[@]}" -name CMakeLists.txt -exec cat {} + |
    grep -E "target_link_libraries|add_dependencies|LIBS" -A3 | grep -oE "\b($ISLAND_TARGETS)\b" || true)"
if [ -n "$LINKS" ]; then
    echo "The framework or the bee garden links island targets: $LINKS"
    exit 1
fi
echo "framework and bee garden includes: none of the island"
