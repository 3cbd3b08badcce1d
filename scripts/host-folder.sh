# Sourced by demo.sh, view.sh and ./run: the files of the user's host folder,
# the checks and the Wine set-up the scripts need before they run the
# reference host from a folder of their own. The caller defines fail() and
# root.

# The host folder, as dist/ holds it and the demo and the sky window copy it:
# the plug-in, the reference host with the star names it serves and the
# constellation boundaries its charts draw, where the build leaves them...
host_built_files=(
    build/windows/BSC5P.dll
    build/windows/host/Tavorlin.exe
    build/windows/host/IAU-CSN.txt
    build/windows/host/constbnd.dat
)
# ...and the data files, which bscdata makes in dist/ itself.
host_data_files=(STARSA.DAT STARSB.DAT)
host_files=()
for _file in "${host_built_files[@]}"; do host_files+=("$(basename "$_file")"); done
host_files+=("${host_data_files[@]}")
unset _file

# Copies the built files of the host folder into `dist`.
copy_built_host_files() {  # dist
    local file
    for file in "${host_built_files[@]}"; do
        cp "$root/$file" "$1/" || fail "cannot copy $file into $1"
    done
}

# Fails unless every named file is in `dist` and wine is installed.
check_host_files() {  # dist, the command that makes dist, file names...
    local dist="$1" maker="$2" file
    shift 2
    for file in "$@"; do
        [ -f "$dist/$file" ] || fail "missing $dist/$file ($maker makes it)"
    done
    command -v wine >/dev/null || fail "wine is not installed (scripts/bootstrap.sh installs it)"
}

# The Wine environment the scripts and the README use, the prefix made when
# missing, and the named files copied from `dist` into `work`.
prepare_host_folder() {  # dist, work, file names...
    local dist="$1" work="$2" file
    shift 2
    export WINEDEBUG="${WINEDEBUG:--all}"
    export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
    export WINEPREFIX="${WINEPREFIX:-$root/build/windows/wineprefix}"
    # The test harness makes and marks the build's own prefix; any other
    # prefix is made with wineboot.
    if [ "$WINEPREFIX" = "$root/build/windows/wineprefix" ]; then
        BSC5P_BUILD_DIR="$root/build/windows" python3 "$root/tests/wine/harness.py" --init-prefix \
            >/dev/null || fail "cannot make the Wine prefix $WINEPREFIX"
    elif [ ! -f "$WINEPREFIX/system.reg" ]; then
        { wineboot -i && wineserver -w; } >/dev/null 2>&1 || fail "cannot make the Wine prefix $WINEPREFIX"
    fi
    mkdir -p "$work"
    for file in "$@"; do cp "$dist/$file" "$work/"; done
}
