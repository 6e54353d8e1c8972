#!/usr/bin/env bash
# Fails when the idle framework includes anything of the island game: its content, map, boards,
# panels, programs or generated-asset catalog.   check-framework-includes.sh <repository root>
set -euo pipefail
ROOT="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
ISLAND='#include *"(DemoGameCore|Map|NewUI|panels|verdalo|sim|frameworkdemo|assetgen|adapters)/'
FOUND="$(grep -rnE "$ISLAND" "$ROOT/src/enginecore" "$ROOT/src/enginecorelib" || true)"
if [ -n "$FOUND" ]; then
    echo "The framework includes island code:"
    echo "$FOUND"
    exit 1
fi
# The framework's libraries link nothing of the island either.
LINKS="$(grep -hE "target_link_libraries" -A3 "$ROOT"/src/enginecore/CMakeLists.txt "$ROOT"/src/enginecore/*/CMakeLists.txt \
    "$ROOT"/src/enginecorelib/CMakeLists.txt | grep -oE "\b(democore|demogame|islandmap|newui_[a-z]+|panels_[a-z]+|adapters|asset_catalog|frameworkdemo)\b" || true)"
if [ -n "$LINKS" ]; then
    echo "The framework links island targets: $LINKS"
    exit 1
fi
echo "framework includes: none of the island"
