#!/usr/bin/env bash
# Installs what building and testing BSC5P needs on a Debian 12 machine, as
# root. Does nothing when everything is there; prints what it installs.
set -euo pipefail

# Native build, tests, tools and benchmarks; the cross build; Wine (32-bit)
# with fonts; a virtual display for dialogs and screenshots; packaging.
packages=(
    cmake make g++ clang libclang-rt-14-dev python3
    libgtest-dev libgmock-dev libbenchmark-dev liberfa-dev libstb-dev libcli11-dev
    g++-mingw-w64-i686 binutils-mingw-w64-i686
    wine wine32:i386 fonts-wine
    xvfb xauth x11-utils xdotool imagemagick
    zip unzip
)

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

if ! dpkg --print-foreign-architectures | grep -qx i386; then
    echo "bootstrap: enabling the i386 architecture (for wine32)"
    dpkg --add-architecture i386
fi

missing=()
for package in "${packages[@]}"; do
    installed "$package" || missing+=("$package")
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "bootstrap: these packages are missing and installing them needs root: ${missing[*]}" >&2
    exit 1
fi

echo "bootstrap: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q "${missing[@]}"
echo "bootstrap: done"
