# Sourced by demo.sh and view.sh: the checks and the Wine set-up both need
# before they run the reference host from a folder of their own. The caller
# defines fail() and root.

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
