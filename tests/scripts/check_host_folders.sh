#!/usr/bin/env bash
# The user's host folder is one list (scripts/host-folder.sh): ./run fills
# dist/ with it, and the demo and the sky window copy all of it into their
# own folders, constellation boundaries included. Checked on a copy of the
# scripts with stand-in files for the build, and a wine that only notes the
# files of the folder it was started in.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
sandbox="$(mktemp -d)"
trap 'rm -rf "$sandbox"' EXIT
copy="$sandbox/root"
mkdir -p "$copy/scripts" "$copy/host" "$sandbox/bin" "$sandbox/prefix"
cp "$root/scripts/host-folder.sh" "$root/scripts/chart-options.sh" "$root/scripts/view.sh" \
    "$root/scripts/demo.sh" "$copy/scripts/"
# The option checks read their limits and regions from the host's sources.
cp "$root/host/ChartOptions.cpp" "$root/host/ChartProjection.h" "$copy/host/"
touch "$sandbox/prefix/system.reg"
cat >"$sandbox/bin/wine" <<EOF_WINE
#!/bin/sh
ls >"$sandbox/listed-\$(basename "\$PWD")"
exit 1
EOF_WINE
printf '#!/bin/sh\necho "Z:$1"\n' >"$sandbox/bin/winepath"
chmod +x "$sandbox/bin/wine" "$sandbox/bin/winepath"

failures=0
fail_check() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The list itself, as the README and the host need it.
root="$copy"
fail() { echo "$*" >&2; exit 1; }
# shellcheck source=../../scripts/host-folder.sh
source "$copy/scripts/host-folder.sh"
for needed in BSC5P.dll Tavorlin.exe IAU-CSN.txt constbnd.dat STARSA.DAT STARSB.DAT; do
    printf '%s\n' "${host_files[@]}" | grep -qx "$needed" || fail_check "the host folder lacks $needed"
done

# ./run's make_dist: the built files copied beside the data files bscdata makes.
for file in "${host_built_files[@]}"; do
    mkdir -p "$copy/$(dirname "$file")"
    echo "$file" >"$copy/$file"
done
mkdir -p "$copy/dist"
for file in "${host_data_files[@]}"; do echo "$file" >"$copy/dist/$file"; done
copy_built_host_files "$copy/dist"
expected="$(printf '%s\n' "${host_files[@]}" | sort)"
[ "$(ls "$copy/dist" | sort)" = "$expected" ] || fail_check "dist/ holds $(ls "$copy/dist" | xargs)"

# The demo and the sky window: what the host finds beside it.
export PATH="$sandbox/bin:$PATH" WINEPREFIX="$sandbox/prefix" DISPLAY=:99
for script in demo view; do
    "$copy/scripts/$script.sh" >/dev/null 2>&1 || true
    listed="$sandbox/listed-$script"
    if [ ! -f "$listed" ]; then
        fail_check "$script.sh did not start the host"
        continue
    fi
    for file in "${host_files[@]}"; do
        grep -qx "$file" "$listed" || fail_check "$script.sh leaves $file out of build/$script/"
    done
done

[ "$failures" -eq 0 ] && echo "host folders: dist/, build/demo/ and build/view/ hold every file of the list"
exit $((failures > 0))
