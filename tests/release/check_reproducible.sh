#!/usr/bin/env bash
# Two builds of the same tree, in two different folders, must give the same
# bytes: BSC5P.dll, both data files and the release zip. Prints what it
# compares and exits non-zero on the first difference.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
jobs="$(nproc 2>/dev/null || echo 2)"
work="$(mktemp -d "${TMPDIR:-/tmp}/bsc5p-reproducible.XXXXXX")"
trap 'rm -rf "$work"' EXIT

build_once() {  # n
    local n="$1"
    cmake -S "$root" -B "$work/windows-$n" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >"$work/log-$n" 2>&1
    cmake --build "$work/windows-$n" --target BSC5P -j "$jobs" >>"$work/log-$n" 2>&1
    cmake -S "$root" -B "$work/native-$n" -DCMAKE_BUILD_TYPE=Release -DBSC5P_SANITIZE=OFF \
        >>"$work/log-$n" 2>&1
    cmake --build "$work/native-$n" --target bscdata -j "$jobs" >>"$work/log-$n" 2>&1
    mkdir -p "$work/out-$n"
    "$work/native-$n/tools/bscdata" --out "$work/out-$n" >>"$work/log-$n"
    cp "$work/windows-$n/BSC5P.dll" "$work/out-$n/"
    python3 "$root/scripts/package.py" "$work/out-$n/package.zip" \
        BSC5P.dll="$work/out-$n/BSC5P.dll" \
        STARSA.DAT="$work/out-$n/STARSA.DAT" \
        STARSB.DAT="$work/out-$n/STARSB.DAT" \
        INSTALL.txt="$root/release/INSTALL.txt" \
        CREDITS.txt="$root/release/CREDITS.txt" \
        LICENSE.txt="$root/LICENSE" >/dev/null
}

build_once 1 || { cat "$work/log-1"; exit 1; }
# The second build a second later, so a time stamp anywhere would show.
sleep 1
build_once 2 || { cat "$work/log-2"; exit 1; }

status=0
for file in BSC5P.dll STARSA.DAT STARSB.DAT package.zip; do
    if cmp -s "$work/out-1/$file" "$work/out-2/$file"; then
        echo "same bytes: $file ($(sha256sum "$work/out-1/$file" | cut -c1-16)...)"
    else
        echo "DIFFERENT: $file"
        status=1
    fi
done
exit "$status"
