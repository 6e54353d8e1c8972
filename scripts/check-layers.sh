#!/usr/bin/env bash
# Holds the code to the layer table of the top README (between the "layers" markers): a file may
# include, and a folder's CMake targets may link, only what its folder's row names, besides its own
# folder. Every source folder needs a row. The bee garden loads none of the island's assets either.
#   check-layers.sh [repository root]
set -euo pipefail
ROOT="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
exec python3 - "$ROOT" <<'PY'
import os, re, sys

root = sys.argv[1]
readme = open(os.path.join(root, "README.md"), encoding="utf-8").read()
block = re.search(r"<!-- layers -->(.*?)<!-- /layers -->", readme, re.S)
if not block:
    sys.exit("check-layers: README.md has no <!-- layers --> table")
rows = {}
for line in block.group(1).splitlines():
    cells = [c.strip() for c in line.strip().strip("|").split("|")]
    if len(cells) >= 3 and cells[0].startswith("`"):
        folder = cells[0].strip("`").rstrip("/")
        rows[folder] = (cells[1].strip("`"), set(re.findall(r"`([^`]+)`", cells[2])))
if not rows:
    sys.exit("check-layers: the layer table in README.md has no rows")

# What an include's first folder, or a target's name, stands for.
def include_name(path):
    # The framework's headers under their namespaced names are the framework's.
    if path.startswith("verdalo/"):
        path = path[len("verdalo/"):]
    if path.startswith("DemoGameCore/logic/"):
        return "DemoGameCore/logic"
    first = path.split("/")[0]
    return first if "/" in path else None

TARGETS = [
    (r"framework_gamelib\w*", "gamelib"), (r"framework_enginecore\w*", "enginecore"),
    (r"island_demogamecore_logic", "DemoGameCore/logic"), (r"island_demogamecore", "DemoGameCore"),
    (r"island_map", "Map"), (r"island_newui_\w+", "NewUI"), (r"island_panels", "panels"),
    (r"island_adapters", "adapters"), (r"island_offline", "offline"), (r"apps_sim", "sim"),
    (r"apps_frameworkdemo", "frameworkdemo"), (r"apps_beegarden", "beegarden"), (r"engine", "engine"),
    (r"lemonade-stand[-\w]*", "lemonade"), (r"headless_\w+", "support"),
    (r"asset_catalog|game_assets|assetgen_lib", "assetgen"), (r"SDL2\w*::\S+|PkgConfig::SDL2_GFX", "SDL"),
]
known = {name for name, _ in rows.values()} | {"assetgen", "SDL"}

def row_of(rel):
    best = max((f for f in rows if rel == f or rel.startswith(f + "/")), key=len, default=None)
    return best

faults = []
for top in ("src", "tests/apps/beegarden", "tests/apps/lemonade"):
    for dirpath, _, files in os.walk(os.path.join(root, top)):
        for f in sorted(files):
            path = os.path.join(dirpath, f)
            rel = os.path.relpath(path, root)
            if not f.endswith((".h", ".cpp", "CMakeLists.txt")):
                continue
            folder = row_of(rel)
            if folder is None:
                if f != "CMakeLists.txt" or os.path.dirname(rel) not in ("src", "src/framework", "src/island", "src/apps"):
                    faults.append(f"{rel}: its folder has no row in the README's layer table")
                continue
            own, allowed = rows[folder]
            allowed = allowed | {own}
            text = open(path, encoding="utf-8", errors="replace").read()
            if f == "CMakeLists.txt":
                for call in re.findall(r"(?:target_link_libraries|add_dependencies)\(([^)]*)\)", text):
                    for token in call.split()[1:]:
                        for pattern, name in TARGETS:
                            if re.fullmatch(pattern, token) and name not in allowed:
                                faults.append(f"{rel}: links {token} ({name}), not in its row")
                continue
            for n, line in enumerate(text.splitlines(), 1):
                m = re.match(r'\s*#\s*include\s*"([^"]+)"', line)
                name = include_name(m.group(1)) if m else None
                if re.match(r"\s*#\s*include\s*<SDL", line):
                    name = "SDL"
                if name in known and name not in allowed:
                    faults.append(f"{rel}:{n}: includes {name} ({line.strip()}), not in its row")

# The bee garden and the lemonade stand load none of the island's generated files either: their pictures
# and font are their own.
for top in ("src/apps/beegarden", "tests/apps/beegarden", "src/apps/lemonade", "tests/apps/lemonade"):
    for dirpath, _, files in os.walk(os.path.join(root, top)):
        for f in files:
            path = os.path.join(dirpath, f)
            for n, line in enumerate(open(path, encoding="utf-8", errors="replace"), 1):
                if re.search(r'"(game/|fonts/|audio/|button2_rounded)', line):
                    faults.append(f"{os.path.relpath(path, root)}:{n}: loads island assets")

if faults:
    print("check-layers: code reaches past its layer (README.md, the layer table):")
    print("\n".join(faults))
    sys.exit(1)
print(f"check-layers: {len(rows)} folders, every include and link within its layer")
PY
