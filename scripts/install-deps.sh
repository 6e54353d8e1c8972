#!/usr/bin/env bash
# Installs the Debian packages the project builds with, only those missing.
# Uses sudo when not run as root.
set -euo pipefail

PACKAGES=(
    g++ cmake ninja-build pkg-config
    clang-14 libclang-rt-14-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    nlohmann-json3-dev
    libsdl2-dev libsdl2-image-dev
    libsdl2-ttf-dev libsdl2-mixer-dev fonts-wqy-microhei
    libsdl2-gfx-dev
    xvfb xdotool imagemagick
    xauth
    vorbis-tools python3-fonttools
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
echo "Installing the missing Debian packages ${missing[*]}${SUDO:+ (with sudo)}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
