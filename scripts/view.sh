#!/usr/bin/env bash
# The sky window: the reference host Tavorlin.exe opens its main window under
# Wine on the user's display, and the BSC5P plug-in draws the chart in it.
#
# ./run view runs this script with --build and the user's arguments: --help
# and every mistake are answered first, before anything is built; then
# `./run dist` builds everything and fills dist/, and the window opens.
# Without --build it runs from dist/ as it is; with --check-options it only
# checks the arguments (the scripts' test).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dist="$root/dist"
work="$root/build/view"
mode=run
case "${1:-}" in
    --check-options) mode=check; shift ;;
    --build) mode=build; shift ;;
esac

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
  --label-magnitude M  faintest star labelled at a 36-degree field, 0.75 fainter
                       for each halving of the field (default 3.50)
  --russian            the host in Russian (version text 5.10R, Russian locale)
  --help               this text
EOF_USAGE
}

fail() {
    echo "view: $*" >&2
    exit 1
}

# A wrong command line: exit status 2, as the host and the tools give.
usage_error() {
    echo "view: $* (see ./run view --help)" >&2
    exit 2
}

# shellcheck source=host-folder.sh
source "$root/scripts/host-folder.sh"
# shellcheck source=chart-options.sh
source "$root/scripts/chart-options.sh"

# How many values each option takes.
values_of() {
    case "$1" in
        --centre) echo 2 ;;
        --region|--field|--size|--date|--limit-magnitude|--label-magnitude) echo 1 ;;
        *) echo 0 ;;
    esac
}
if help_asked values_of "$@"; then usage; exit 0; fi

# Every value checked here as the host checks it, so a mistake is answered
# before anything is built and Wine starts.
host_options=()
locale=en_US.UTF-8
while [ $# -gt 0 ]; do
    count="$(values_of "$1")"
    [ $# -gt "$count" ] || usage_error "$1 needs $( [ "$count" -eq 2 ] && echo "RA and DEC" || echo "a value")"
    case "$1" in
        --russian) locale=ru_RU.UTF-8 ;;
        --region) check_region "$2" ;;
        --centre) check_centre "$2" "$3" ;;
        --field) check_field "$2" ;;
        --size) check_size "$2" ;;
        --date) check_date "$2" ;;
        --limit-magnitude|--label-magnitude) check_magnitude "$1" "$2" ;;
        *) usage_error "unknown option '$1'" ;;
    esac
    if [ "$1" = --russian ]; then
        host_options+=(--version-text 5.10R)
    else
        host_options+=("${@:1:count + 1}")
    fi
    shift $((count + 1))
done
[ "$mode" = check ] && exit 0
# The window needs a display: said before anything is built.
[ -n "${DISPLAY:-}" ] || fail "no X display (DISPLAY is not set): the window needs one"
[ "$mode" = build ] && "$root/run" dist

check_host_files "$dist" "./run view" "${host_files[@]}"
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
