#!/usr/bin/env bash
# The sky window: the reference host Tavorlin.exe opens its main window under
# Wine on the user's display, and the BSC5P plug-in draws the chart in it.
#
# ./run view builds everything, fills dist/ and then runs this script with the
# user's arguments; it can also be run on its own once dist/ is there.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dist="$root/dist"
work="$root/build/view"

usage() {
    cat <<'EOF_USAGE'
Usage: ./run view [OPTIONS]
Opens the sky window of the reference host (under Wine, on your display):
the BSC5P plug-in draws the chart; drag to pan, turn the wheel to zoom,
click a star to describe it, Ctrl+F to find one, F1 for every key.

Options:
  --region NAME        orion (default), ursa-major, cassiopeia, scorpius, crux,
                       pleiades
  --centre RA DEC      chart centre in degrees, instead of a region
  --field DEGREES      field of view across the chart's width
  --size WxH           chart size in pixels (default 800x600)
  --date YYYY-MM-DD    chart date, for proper motion (default today)
  --limit-magnitude M  faintest star drawn at the opening field (default 6.00)
  --label-magnitude M  faintest star labelled at the opening field (default 3.50)
  --russian            the host in Russian (version text 5.10R, Russian locale)
  --help               this text
EOF_USAGE
}

# shellcheck source=host-folder.sh
source "$root/scripts/host-folder.sh"

fail() {
    echo "view: $*" >&2
    exit 1
}

check_only=false
if [ "${1:-}" = "--check-only" ]; then check_only=true; shift; fi

host_options=()
locale=en_US.UTF-8
while [ $# -gt 0 ]; do
    case "$1" in
        --help|-h) usage; exit 0 ;;
        --russian) host_options+=(--version-text 5.10R); locale=ru_RU.UTF-8; shift ;;
        --centre)
            [ $# -ge 3 ] || fail "--centre needs RA and DEC (see ./run view --help)"
            host_options+=("$1" "$2" "$3"); shift 3 ;;
        --region|--field|--size|--date|--limit-magnitude|--label-magnitude)
            [ $# -ge 2 ] || fail "$1 needs a value (see ./run view --help)"
            host_options+=("$1" "$2"); shift 2 ;;
        *) fail "unknown option $1 (see ./run view --help)" ;;
    esac
done

if $check_only; then
    [ -n "${DISPLAY:-}" ] || fail "no X display (DISPLAY is not set): the window needs one"
    exit 0
fi

check_host_files "$dist" "./run view" "${host_files[@]}"
[ -n "${DISPLAY:-}" ] || fail "no X display (DISPLAY is not set): the window needs one"
prepare_host_folder "$dist" "$work" "${host_files[@]}"

echo "Sky window on $DISPLAY; the host's log is in $work/view.log (close the window to end)."
cd "$work"
status=0
LC_ALL="$locale" wine Tavorlin.exe view "${host_options[@]}" \
    >"$work/view.log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
    cat "$work/view.log" >&2
    fail "Tavorlin.exe view failed with exit code $status"
fi
