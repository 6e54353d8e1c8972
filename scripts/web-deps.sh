#!/usr/bin/env bash
# Builds the libraries the game links (SDL2, SDL2_image with libpng and zlib, SDL2_ttf with
# FreeType, SDL2_mixer with WAV and OGG) for WebAssembly from Debian's own source packages, static,
# into one prefix. Called by web.sh, which keys the prefix by the versions below.
#   web-deps.sh <work-dir> <prefix>
set -euo pipefail
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH} # emcc's JS optimizer needs node-acorn
WORK=${1:?usage: web-deps.sh WORK-DIR PREFIX}
PREFIX=${2:?usage: web-deps.sh WORK-DIR PREFIX}
SRC=$WORK/src
B=$WORK/build
JOBS=$(nproc)
# shellcheck source=web-versions.sh
. "$(dirname "${BASH_SOURCE[0]}")/web-versions.sh"

rm -rf "$B" "$PREFIX.partial"
mkdir -p "$SRC" "$B" "$PREFIX.partial"
P=$PREFIX.partial

# Newer security builds of some of these answer 404 on the archive: download the pinned versions only.
(cd "$SRC" && for s in "${WEB_SOURCES[@]}"; do
    name=${s%%=*}
    ls "$SRC/${name}_"*.dsc >/dev/null 2>&1 || apt-get source -q --download-only "$s" >/dev/null
done)
unpack() { # unpack <source-name>: prints the unpacked folder
    local dsc dir
    dsc=$(ls "$SRC/${1}_"*.dsc | head -1)
    dir=$B/src-$1
    [ -d "$dir" ] || dpkg-source --no-check -x "$dsc" "$dir" >/dev/null 2>&1
    echo "$dir"
}

cm() { # cm <name> <source-dir> [cmake args...]
    local name=$1 s=$2
    shift 2
    local log=$B/$name.log
    {
        emcmake cmake -S "$s" -B "$B/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_INSTALL_PREFIX="$P" -DCMAKE_FIND_ROOT_PATH="$P" -DBUILD_SHARED_LIBS=OFF "$@" &&
            cmake --build "$B/$name" -j"$JOBS" && cmake --install "$B/$name"
    } >"$log" 2>&1 || {
        tail -40 "$log"
        echo "web-deps: $name failed (log: $log)" >&2
        return 1
    }
    echo "web-deps: $name built"
}

# Each library's configure runs on one core for minutes: those that need nothing of each other build
# side by side (SDL2 beside zlib, libpng and FreeType; then SDL2_image, SDL2_ttf and SDL2_mixer).
together() { # together <pid>...: waits for all; fails when one failed
    local pid status=0
    for pid in "$@"; do wait "$pid" || status=1; done
    return $status
}
cm sdl2 "$(unpack libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF &
SDL=$!
# zlib's CMake build needs win32/, which Debian's tarball drops: its own configure works.
Z=$(unpack zlib)
(cd "$Z" && emconfigure ./configure --static --prefix="$P" && emmake make -j"$JOBS" libz.a &&
    emmake make install) >"$B/zlib.log" 2>&1 || {
    tail -40 "$B/zlib.log"
    kill "$SDL" 2>/dev/null || true
    exit 1
}
echo "web-deps: zlib built"
ZLIB=(-DZLIB_LIBRARY="$P/lib/libz.a" -DZLIB_INCLUDE_DIR="$P/include")
PNG_SRC=$(unpack libpng1.6)
cm libpng "$PNG_SRC" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_HARDWARE_OPTIMIZATIONS=OFF "${ZLIB[@]}" &
PNG=$!
# FreeType on the built zlib (without it, it embeds a second copy: duplicate symbols).
FT_SRC=$(unpack freetype)
cm freetype "$FT_SRC" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON "${ZLIB[@]}" &
FT=$!
together "$SDL" "$PNG" "$FT"
IMAGE_SRC=$(unpack libsdl2-image) TTF_SRC=$(unpack libsdl2-ttf) MIXER_SRC=$(unpack libsdl2-mixer)
cm sdl2_image "$IMAGE_SRC" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DPNG_LIBRARY="$P/lib/libpng.a" -DPNG_PNG_INCLUDE_DIR="$P/include" "${ZLIB[@]}" &
IMAGE=$!
cm sdl2_ttf "$TTF_SRC" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF &
TTF=$!
cm sdl2_mixer "$MIXER_SRC" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVE=ON &
MIXER=$!
together "$IMAGE" "$TTF" "$MIXER"
# Static SDL2_image/ttf/mixer export only X::X-static; the game links X::X.
for L in SDL2_image SDL2_ttf SDL2_mixer; do
    cat >>"$P/lib/cmake/$L/${L}Config.cmake" <<CMAKE
if(TARGET $L::$L-static AND NOT TARGET $L::$L)
    add_library($L::$L INTERFACE IMPORTED)
    set_target_properties($L::$L PROPERTIES INTERFACE_LINK_LIBRARIES "$L::$L-static")
endif()
CMAKE
done
# nlohmann-json is header-only: its headers and config beside the rest (never /usr/include on emcc's path).
mkdir -p "$P/include" "$P/share/cmake"
cp -r /usr/include/nlohmann "$P/include/"
cp -r /usr/share/cmake/nlohmann_json "$P/share/cmake/"
rm -rf "$PREFIX" "$B"
mv "$P" "$PREFIX"
echo "web-deps: done in $PREFIX"
