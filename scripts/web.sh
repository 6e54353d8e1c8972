#!/usr/bin/env bash
# The games in the browser (WebAssembly), from the same sources: the island, and the lemonade stand
# (a game on the framework's kit).
#   web.sh tools     install what is missing (Debian packages, the test's puppeteer-core)
#   web.sh libs      that, and build the libraries once (cached by their versions)
#   web.sh build     install what is missing, build the libraries once (cached by their versions),
#                    build both games and write build/web/, the island's page (index.html, .js, .wasm,
#                    .data, and index-late.data/.js: the pictures and sounds the menu does not use,
#                    fetched after it; the web app's manifest, icons and service worker), and
#                    build/web-lemonade/, the lemonade stand's (index.html, .js, .wasm, .data); a .gz
#                    and .br copy of every file that compresses; then print every file's size
#   web.sh serve [lemonade]
#                    serve build/web (or build/web-lemonade) on 127.0.0.1 (precompressed copies, the
#                    right types) and print the address
#   web.sh bench     the logic-frame timing as WebAssembly under node, then natively
#   web.sh test [island|lemonade]
#                    play the pages in headless Chromium (both when none is named). The island: menu,
#                    New Game, Stage 1, autosave, reload, Continue restores the island, saves exported
#                    to and imported from the native simulator (VERDALO_NATIVE_BUILD's verdalo-sim;
#                    screenshots in build/web-test/). The lemonade stand: menu, New Game, a stand
#                    built, autosave, reload, Continue restores it, exit (build/web-test-lemonade/)
# The library cache lives in $VERDALO_WEB_CACHE (default ~/.cache/verdalo-web), outside git.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CACHE="${VERDALO_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/verdalo-web}"
OUT="$ROOT/build/web"
# The games on the kit built for the browser: target, assets folder (the FOLDER of its
# verdalo_add_idle_game), page folder under build/.
KIT_GAMES=("lemonade-stand lemonade web-lemonade")
PORT="${VERDALO_WEB_PORT:-8080}"
PUPPETEER_VERSION=25.16.0
# Asset folders and files the menu does not need (web/late-package.js loads them after it shows; a look-up
# waits): the tutorial, the island and the map's cell, factory and tree pictures, and the play
# scene's music and sound effects.
LATE_FOLDERS=(Tutorial Island CellIcons Factory ForestGrow audio/music audio/sfx audio/relax.ogg)
# Colour quantisation of the pictures (pngquant): a picture that cannot keep this quality stays as
# it is; no picture is scaled, so each stays as sharp as drawn.
PNG_QUALITY=85-100
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH} # emcc's JS optimizer needs node-acorn
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

install_tools() {
    "$ROOT/scripts/install-deps.sh"
    local want=(emscripten chromium dpkg-dev vorbis-tools python3-fonttools pngquant brotli nodejs npm)
    local missing=() p
    for p in "${want[@]}"; do
        if [ "$p" = nodejs ] || [ "$p" = npm ]; then
            command -v "${p/nodejs/node}" >/dev/null && continue
        fi
        installed "$p" || missing+=("$p")
    done
    # The libraries are built from Debian's source packages: apt needs a deb-src entry.
    if ! grep -qs '^Types: deb-src' /etc/apt/sources.list.d/*.sources &&
        ! grep -qs '^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list; then
        echo "web: adding /etc/apt/sources.list.d/debian-src.sources (Debian's source packages, the same" \
            "archives as debian.sources) ${SUDO:+with sudo }so that apt can fetch the libraries' sources"
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            $SUDO tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
        $SUDO apt-get update -qq
    fi
    if [ ${#missing[@]} -gt 0 ]; then
        echo "web: installing the Debian packages ${missing[*]} ${SUDO:+with sudo}"
        $SUDO apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
    # puppeteer-core drives Debian's Chromium: no browser download.
    if [ ! -f "$CACHE/node/node_modules/puppeteer-core/package.json" ] ||
        ! grep -q "\"version\": \"$PUPPETEER_VERSION\"" "$CACHE/node/node_modules/puppeteer-core/package.json"; then
        echo "web: installing puppeteer-core $PUPPETEER_VERSION from the npm registry into $CACHE/node" \
            "(it drives Debian's Chromium; no browser is downloaded)"
        mkdir -p "$CACHE/node"
        (cd "$CACHE/node" && [ -f package.json ] || (cd "$CACHE/node" && npm init -y >/dev/null))
        (cd "$CACHE/node" && PUPPETEER_SKIP_DOWNLOAD=1 npm install -s --no-audit --no-fund \
            "puppeteer-core@$PUPPETEER_VERSION")
    fi
}

# The prefix of WebAssembly libraries, built once per set of source versions and build script.
libraries() {
    local key
    key=$( (cat "$ROOT/scripts/web-versions.sh" "$ROOT/scripts/web-deps.sh"; emcc --version | sed -n 1p) |
        sha256sum | cut -c1-16)
    PREFIX="$CACHE/libs-$key"
    # One build at a time per cache (they share its work folder); a second waits and finds it done.
    mkdir -p "$CACHE"
    exec 9>"$CACHE/libs.lock"
    flock 9
    if [ ! -d "$PREFIX" ]; then
        echo "web: building the libraries into $PREFIX (once per version set)"
        "$ROOT/scripts/web-deps.sh" "$CACHE/work" "$PREFIX"
    fi
    # pkg-config files name the folder they were installed into (a temporary name, or the cache
    # somewhere else): point them at where the prefix is now.
    local pc old
    for pc in "$PREFIX"/lib/pkgconfig/*.pc; do
        old=$(sed -n 's/^prefix=//p' "$pc")
        [ -n "$old" ] && [ "$old" != "$PREFIX" ] && sed -i "s|$old|$PREFIX|g" "$pc"
    done
    gfx_library
    flock -u 9
}

# SDL2_gfx (the engine's chart drawing) is four C files: compiled straight into the prefix, with
# the pkg-config file the engine's CMake looks for. Rebuilt when its pinned version changes.
GFX_SOURCE=libsdl2-gfx=1.0.4+dfsg-4
gfx_library() {
    local stamp="$PREFIX/lib/SDL2_gfx.source" work="$CACHE/work/gfx" dir f
    [ "$(cat "$stamp" 2>/dev/null)" = "$GFX_SOURCE" ] && return 0
    echo "web: building SDL2_gfx into $PREFIX"
    rm -rf "$work"
    mkdir -p "$work"
    # The archive here serves this package's upstream tarball but not its Debian patch (404);
    # the upstream sources are all these four files need.
    (cd "$work" && apt-get source -q --download-only "$GFX_SOURCE" >/dev/null 2>&1) || true
    mkdir -p "$work/src"
    tar -xzf "$work"/*.orig.tar.gz -C "$work/src" --strip-components=1
    dir="$work/src"
    for f in SDL2_gfxPrimitives SDL2_rotozoom SDL2_framerate SDL2_imageFilter; do
        emcc -O2 -c "$dir/$f.c" -I"$PREFIX/include/SDL2" -o "$work/$f.o"
    done
    emar rcs "$PREFIX/lib/libSDL2_gfx.a" "$work"/*.o
    cp "$dir"/SDL2_gfxPrimitives.h "$dir"/SDL2_gfxPrimitives_font.h "$dir"/SDL2_rotozoom.h \
        "$dir"/SDL2_framerate.h "$dir"/SDL2_imageFilter.h "$PREFIX/include/SDL2/"
    cat >"$PREFIX/lib/pkgconfig/SDL2_gfx.pc" <<PC
prefix=$PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: SDL2_gfx
Description: drawing primitives, rotozoom and framerate for SDL2 (WebAssembly build)
Version: 1.0.4
Requires: sdl2
Libs: -L\${libdir} -lSDL2_gfx
Cflags: -I\${includedir}/SDL2
PC
    echo "$GFX_SOURCE" >"$stamp"
    rm -rf "$work"
}

# The generator's assets from a native build (VERDALO_NATIVE_BUILD names one already configured,
# as CI's test build), with what the page does not need left out.
assets() {
    local native="${VERDALO_NATIVE_BUILD:-$ROOT/build/web-native}"
    [ -f "$native/CMakeCache.txt" ] || cmake -S "$ROOT" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVERDALO_UNITY=ON \
        -DVERDALO_BUILD_TESTS=OFF >/dev/null
    local game target folder page
    local kit_targets=()
    for game in "${KIT_GAMES[@]}"; do
        read -r target folder page <<<"$game"
        kit_targets+=("$target-assets")
    done
    cmake --build "$native" --target game_assets browser_font "${kit_targets[@]}"
    mkdir -p "$ROOT/build"
    STAGED="$ROOT/build/web-assets"
    rm -rf "$STAGED"
    cp -r "$native/assets" "$STAGED"
    # Only the island's: the other games' pictures and fonts (the bee garden's, the lemonade
    # stand's) are not the browser game's.
    local entry
    for entry in "$STAGED"/*/; do
        case "$(basename "$entry")" in game | fonts | icons) ;; *) rm -rf "$entry" ;; esac
    done
    # The font cut down to the game's characters instead of the whole CJK font.
    rm "$STAGED/fonts/wqy-microhei.ttc"
    cp "$native/browser-font/wqy-microhei-subset.ttf" "$STAGED/fonts/"
    # The program's icons are the web app's (beside the page), not the game's.
    ICONS="$ROOT/build/web-icons"
    rm -rf "$ICONS"
    mv "$STAGED/icons" "$ICONS"
    # What the menu does not use comes in a second package, fetched once the menu is up.
    LATE="$ROOT/build/web-assets-late"
    rm -rf "$LATE"
    for folder in "${LATE_FOLDERS[@]}"; do
        mkdir -p "$LATE/game/$(dirname "$folder")"
        mv "$STAGED/game/$folder" "$LATE/game/$folder"
    done
    # Each game on the kit: its own folder, its font cut down the same way (under the name the game
    # loads: the font's format is read from its content).
    KIT_STAGED="$ROOT/build/web-kit-assets"
    rm -rf "$KIT_STAGED"
    mkdir -p "$KIT_STAGED"
    for game in "${KIT_GAMES[@]}"; do
        read -r target folder page <<<"$game"
        cp -r "$native/assets/$folder" "$KIT_STAGED/$folder"
        find "$KIT_STAGED/$folder" -maxdepth 1 \( -name '*.ttc' -o -name '*.ttf' \) \
            -exec cp "$native/browser-font/wqy-microhei-subset.ttf" {} \;
    done
    quantise "$STAGED" "$LATE" "$ICONS" "$KIT_STAGED"
    # The pages' links pack the staged folders: a stamp of each one's content (rewritten only when
    # that changes) makes a page link again when a picture changes, and only then.
    local staged sum
    for staged in "$STAGED" "$LATE" "$KIT_STAGED"/*; do
        sum=$(cd "$staged" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum | sha256sum)
        [ "$(cat "$staged.stamp" 2>/dev/null)" = "$sum" ] || echo "$sum" >"$staged.stamp"
    done
}

# Fewer colours, the same pixels' places: --skip-if-larger and the quality floor keep the original
# where quantising would not pay or would show.
quantise() {
    local before after
    before=$(find "$@" -name '*.png' -printf '%s\n' | awk '{ s += $1 } END { print s }')
    find "$@" -name '*.png' -print0 | xargs -0 -n 16 -P "$(nproc)" \
        pngquant --quality="$PNG_QUALITY" --speed 1 --strip --skip-if-larger --force --ext .png || true
    after=$(find "$@" -name '*.png' -printf '%s\n' | awk '{ s += $1 } END { print s }')
    echo "web: pictures quantised: $before -> $after bytes"
}

WEB_BUILD="$ROOT/build/web-cmake"
configure() {
    # pkg-config must find the prefix's libraries only, never the desktop's.
    PKG_CONFIG_LIBDIR="$PREFIX/lib/pkgconfig" PKG_CONFIG_PATH="" emcmake cmake -S "$ROOT" -B "$WEB_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DVERDALO_UNITY=ON \
        -DVERDALO_BUILD_TESTS=OFF -DVERDALO_BUILD_BENCH=ON -DVERDALO_WEB_ASSETS="$STAGED" \
        -DVERDALO_WEB_LATE_ASSETS="$LATE" -DVERDALO_WEB_KIT_ASSETS="$KIT_STAGED" \
        >"$ROOT/build/web-configure.log" 2>&1 || {
        tail -30 "$ROOT/build/web-configure.log"
        return 1
    }
}

build() {
    install_tools
    libraries
    assets
    local b="$WEB_BUILD"
    configure
    local game target folder page targets=(verdalo)
    for game in "${KIT_GAMES[@]}"; do
        read -r target folder page <<<"$game"
        targets+=("$target")
    done
    cmake --build "$b" --target "${targets[@]}"
    rm -rf "$OUT"
    mkdir -p "$OUT"
    cp "$b"/pages/verdalo/index{.html,.js,.wasm,.data,-late.data,-late.js} "$OUT/"
    web_app
    precompress "$OUT"
    echo "web: wrote $OUT"
    sizes "$OUT"
    for game in "${KIT_GAMES[@]}"; do
        read -r target folder page <<<"$game"
        rm -rf "$ROOT/build/$page"
        mkdir -p "$ROOT/build/$page"
        cp "$b/pages/$target"/index{.html,.js,.wasm,.data} "$ROOT/build/$page/"
        precompress "$ROOT/build/$page"
        echo "web: wrote $ROOT/build/$page"
        sizes "$ROOT/build/$page"
    done
}

# The installable web app: the manifest and its icons, and the service worker, whose cache is named
# after the content of every other file, so that a new build replaces the old offline copy.
web_app() {
    cp "$ICONS"/verdalo-48.png "$OUT/icon-48.png"
    cp "$ICONS"/verdalo-192.png "$OUT/icon-192.png"
    cp "$ICONS"/verdalo-512.png "$OUT/icon-512.png"
    cp "$ROOT/web/manifest.webmanifest" "$OUT/"
    local files key list
    files=$(cd "$OUT" && find . -type f ! -name sw.js -printf '%P\n' | LC_ALL=C sort)
    key=$(cd "$OUT" && echo "$files" | xargs sha256sum | sha256sum | cut -c1-16)
    list=$( (echo ./; echo "$files") | python3 -c 'import json, sys; print(json.dumps([l.strip() for l in sys.stdin if l.strip()]))')
    sed -e "s|@BUILD@|$key|" -e "s|@FILES@|$list|" "$ROOT/web/sw.js" >"$OUT/sw.js"
    echo "web: offline cache verdalo-$key"
}

# Compressed copies for the server to send instead (web-serve.py, or a static host's own
# gzip_static/brotli_static): kept only where they are smaller.
precompress() {
    local f
    for f in "$1"/*; do
        case "$f" in *.png | *.gz | *.br) continue ;; esac
        gzip -9 -n -k -f "$f"
        brotli -q 11 -k -f "$f"
        for c in "$f.gz" "$f.br"; do
            [ "$(stat -c %s "$c")" -lt "$(stat -c %s "$f")" ] || rm "$c"
        done
    done
}

# Every file the page can download (the compressed copies are other forms of the same files), raw,
# gzip -9 and brotli; and what the page needs before the menu shows (all but the late package, the
# service worker and the larger icons, which come after).
sizes() {
    local f s g br name total=0 gz=0 brt=0 first=0 firstgz=0 firstbr=0 out="$1"
    for f in "$out"/*; do
        case "$f" in *.gz | *.br) continue ;; esac
        name=$(basename "$f")
        s=$(stat -c %s "$f")
        g=$(gzip -9 -n -c "$f" | wc -c)
        br=$(brotli -q 11 -c "$f" | wc -c)
        [ "$g" -lt "$s" ] || g=$s
        [ "$br" -lt "$s" ] || br=$s
        total=$((total + s)) gz=$((gz + g)) brt=$((brt + br))
        case "$name" in index-late.* | sw.js | icon-192.png | icon-512.png) ;; *) first=$((first + s)) firstgz=$((firstgz + g)) firstbr=$((firstbr + br)) ;; esac
        printf 'web: %-22s %9d bytes, %9d gzip -9, %9d brotli\n' "$name" "$s" "$g" "$br"
    done
    printf 'web: %-22s %9d bytes, %9d gzip -9, %9d brotli (%.2f MiB gzip)\n' total "$total" "$gz" "$brt" \
        "$(awk "BEGIN { print $gz / 1048576 }")"
    local copies copybytes
    copies=$(find "$out" -maxdepth 1 \( -name '*.gz' -o -name '*.br' \) | wc -l)
    copybytes=$(find "$out" -maxdepth 1 \( -name '*.gz' -o -name '*.br' \) -printf '%s\n' | awk '{ s += $1 } END { print s + 0 }')
    printf 'web: %-22s %9d bytes in %d .gz and .br files, sent instead of the files above\n' "precompressed" \
        "$copybytes" "$copies"
    printf 'web: %-22s %9d bytes, %9d gzip -9, %9d brotli (%.2f MiB gzip, %.2f MiB brotli)\n' "before the menu" \
        "$first" "$firstgz" "$firstbr" "$(awk "BEGIN { print $firstgz / 1048576 }")" "$(awk "BEGIN { print $firstbr / 1048576 }")"
}

serve() {
    local out="$OUT" name="Verdalo Island"
    if [ "${1:-}" = lemonade ]; then
        out="$ROOT/build/web-lemonade" name="The lemonade stand"
    fi
    [ -f "$out/index.html" ] || { echo "web: nothing built yet: run scripts/web.sh build" >&2; exit 1; }
    echo "web: $name at http://127.0.0.1:$PORT/"
    exec python3 "$ROOT/scripts/web-serve.py" "$out" "$PORT"
}

bench() {
    install_tools
    libraries
    assets
    configure
    cmake --build "$WEB_BUILD" --target logic_frame_timing >/dev/null
    local native="${VERDALO_NATIVE_BUILD:-$ROOT/build/web-native}"
    cmake --build "$native" --target logic_frame_timing >/dev/null
    echo "web: WebAssembly under node $(node --version):"
    # Node 20's own fetch breaks emscripten 3.1.6's loader under node.
    node --no-experimental-fetch "$WEB_BUILD/bench/logic_frame_timing.js"
    echo "web: native:"
    "$native/bench/logic_frame_timing"
}

# Serves a page folder in the background on a port: $SERVER is its process.
start_server() {
    local out="$1" port="$2" log="$3"
    python3 "$ROOT/scripts/web-serve.py" "$out" "$port" >"$log" 2>&1 &
    SERVER=$!
    for _ in $(seq 50); do
        python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
        sleep 0.1
    done
}

# Each test is called on a line of its own: inside a && list, set -e would not stop a failing step.
browser_test() {
    case "${1:-}" in
    "" | island | lemonade) ;;
    *)
        echo "web: no page $1 (island, lemonade)" >&2
        return 2
        ;;
    esac
    install_tools
    [ "${1:-}" = lemonade ] || island_test
    [ "${1:-}" = island ] || lemonade_test
}

island_test() {
    [ -f "$OUT/index.html" ] || { echo "web: nothing built yet: run scripts/web.sh build" >&2; exit 1; }
    local results="$ROOT/build/web-test" port="${VERDALO_WEB_TEST_PORT:-18431}" server status=0
    mkdir -p "$results"
    start_server "$OUT" "$port" "$results/http.log"
    server=$SERVER
    # The native simulator imports the page's exports and saves the islands the page imports: the
    # round trips of saves between the desktop and the browser (VERDALO_NATIVE_BUILD names its build).
    local native="${VERDALO_NATIVE_BUILD:-$ROOT/build/web-native}"
    [ -f "$native/CMakeCache.txt" ] || cmake -S "$ROOT" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVERDALO_UNITY=ON \
        -DVERDALO_BUILD_TESTS=OFF >/dev/null
    cmake --build "$native" --target verdalo-sim >/dev/null
    native=$(cd "$native" && pwd)
    # The driver imports puppeteer-core from the cache's node_modules, beside which it must sit; under
    # a name of this run's, as other checkouts may test beside it from the same cache.
    local driver="$CACHE/node/browser-test-$$.mjs"
    cp "$ROOT/web/browser-test.mjs" "$driver"
    # The test stops the server itself to play with the network off.
    VERDALO_SIM="$native/src/apps/sim/verdalo-sim" VERDALO_WEB_TEST_SERVER_PID=$server \
        node "$driver" "http://127.0.0.1:$port/" "$results" || status=$?
    rm -f "$driver"
    kill "$server" 2>/dev/null || true
    echo "web: screenshots in $results"
    return $status
}

# The lemonade stand's page: its own short play-through (web/lemonade-test.mjs).
lemonade_test() {
    local out="$ROOT/build/web-lemonade"
    [ -f "$out/index.html" ] || { echo "web: nothing built yet: run scripts/web.sh build" >&2; exit 1; }
    local results="$ROOT/build/web-test-lemonade" port=$((${VERDALO_WEB_TEST_PORT:-18431} + 1)) status=0
    mkdir -p "$results"
    start_server "$out" "$port" "$results/http.log"
    local driver="$CACHE/node/lemonade-test-$$.mjs"
    cp "$ROOT/web/lemonade-test.mjs" "$driver"
    node "$driver" "http://127.0.0.1:$port/" "$results" || status=$?
    rm -f "$driver"
    kill "$SERVER" 2>/dev/null || true
    echo "web: screenshots in $results"
    return $status
}

case "${1:-}" in
tools) install_tools ;;
libs) install_tools && libraries ;;
build) build ;;
serve) serve "${2:-}" ;;
test) browser_test "${2:-}" ;;
bench) bench ;;
*)
    awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"
    exit 2
    ;;
esac
