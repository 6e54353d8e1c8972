#!/usr/bin/env bash
# Builds the Debian package build/package/verdalo_<version>_<arch>.deb: the game and verdalo-sim
# (with its chart module) under /usr/bin, the assets in /usr/share/verdalo/assets (the font taken from
# Debian's fonts-wqy-microhei, which the package depends on), the desktop entry, the icons and the
# AppStream metadata. A Release build of its own in build/package-build, installed with the prefix
# /usr: the programs find their assets from where they are installed, not from the build tree.
#   package.sh              build the package and print what it holds
# VERDALO_PACKAGE_BUILD names a build folder already configured (as CI's test build) to package
# instead of building a Release of its own.
# Install it with `sudo apt install ./build/package/verdalo_*.deb`; try it without installing with
# `dpkg -x build/package/verdalo_*.deb ROOT` and ROOT/usr/bin/verdalo.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${VERDALO_PACKAGE_BUILD:-$ROOT/build/package-build}"
OUT="$ROOT/build/package"
STAGE="$OUT/root"
SYSTEM_FONT=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc

"$ROOT/scripts/install-deps.sh"
missing=()
for p in dpkg-dev desktop-file-utils appstream; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    echo "Installing missing packages: ${missing[*]}"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ -z "${VERDALO_PACKAGE_BUILD:-}" ]; then
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVERDALO_UNITY=ON -DCMAKE_INSTALL_PREFIX=/usr \
        -DVERDALO_BUILD_TESTS=OFF -DVERDALO_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$BUILD" --target verdalo verdalo-sim verdalo-sim-chart game_assets
rm -rf "$STAGE"
DESTDIR="$STAGE" cmake --install "$BUILD" --prefix /usr >/dev/null

# Debian ships the font: one copy on the system, the package's own path pointing at it.
font="$STAGE/usr/share/verdalo/assets/fonts/wqy-microhei.ttc"
rm -f "$font"
ln -s "$SYSTEM_FONT" "$font"
strip --strip-unneeded "$STAGE/usr/bin/verdalo" "$STAGE/usr/bin/verdalo-sim" "$STAGE"/usr/lib/verdalo/*.so
for f in "$STAGE"/usr/bin/* "$STAGE"/usr/lib/verdalo/*.so; do
    if readelf -d "$f" | grep -E 'R(UN)?PATH' | grep -q "$ROOT"; then
        echo "package: $f names the build tree" >&2
        exit 1
    fi
done

desktop-file-validate "$STAGE"/usr/share/applications/*.desktop
appstreamcli validate --no-net --explain "$STAGE"/usr/share/metainfo/*.metainfo.xml >"$OUT/appstream.log" 2>&1 || {
    cat "$OUT/appstream.log"
    exit 1
}

version=$("$STAGE/usr/bin/verdalo" --version | awk '{ print $2 }')
arch=$(dpkg --print-architecture)
# dpkg-shlibdeps reads the libraries' dependencies from the system; it wants a source package's
# debian/control beside it.
work="$OUT/shlibdeps"
rm -rf "$work"
mkdir -p "$work/debian"
printf 'Source: verdalo\n\nPackage: verdalo\nArchitecture: any\n' >"$work/debian/control"
libs=$(cd "$work" && dpkg-shlibdeps -O "$STAGE/usr/bin/verdalo" "$STAGE/usr/bin/verdalo-sim" \
    "$STAGE"/usr/lib/verdalo/*.so 2>/dev/null | sed -n 's/^shlibs:Depends=//p')

mkdir -p "$STAGE/DEBIAN" "$STAGE/usr/share/doc/verdalo"
cat >"$STAGE/usr/share/doc/verdalo/README" <<'TEXT'
Verdalo Island: an idle building game on a hexagonal island.
Start it with "verdalo" or from the desktop's game menu; "verdalo --help" lists its options.
Saves: ~/.local/share/Verdalo/VerdaloIsland/save.json ($XDG_DATA_HOME/Verdalo/...).
"verdalo-sim --help": the headless simulator of the same game.
TEXT
cat >"$STAGE/DEBIAN/control" <<CONTROL
Package: verdalo
Version: $version
Architecture: $arch
Maintainer: Verdalo Island developers <developers@verdalo.invalid>
Installed-Size: $(du -sk --exclude=DEBIAN "$STAGE" | cut -f1)
Depends: $libs, fonts-wqy-microhei
Section: games
Priority: optional
Description: idle building game on a hexagonal island
 Build forests and factories, clear rubbish, upgrade and transform factories,
 and watch the island's carbon while a government rewards or fines and an
 environmental organization shuts factories down. In English and Chinese.
 .
 Also holds verdalo-sim, the game's headless simulator.
CONTROL
(cd "$STAGE" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum >DEBIAN/md5sums)

mkdir -p "$OUT"
deb="$OUT/verdalo_${version}_${arch}.deb"
rm -f "$OUT"/verdalo_*.deb
rm -rf "$work"
dpkg-deb --root-owner-group -Zxz --build "$STAGE" "$deb" >/dev/null
echo "package: wrote $deb ($(stat -c %s "$deb") bytes)"
dpkg-deb --info "$deb" | sed -n 's/^ \(Version\|Depends\|Installed-Size\):/package:   \1:/p'
echo "package: $(dpkg-deb --contents "$deb" | wc -l) entries, e.g.:"
dpkg-deb --contents "$deb" | awk '{ print $6 }' | grep -E 'bin/|\.desktop|metainfo|hicolor/256|assets/fonts|lib/verdalo/' |
    sed 's/^/package:   /'
