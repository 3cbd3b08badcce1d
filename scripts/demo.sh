#!/usr/bin/env bash
# The demo: the reference host Tavorlin.exe loads BSC5P.dll under Wine, shows
# the catalogue's identity in English and Russian, and has the plug-in draw a
# sky chart (Orion by default) into a PNG picture.
#
# ./run demo runs this script with --build and the user's arguments: --help
# and every mistake are answered first, before anything is built; then
# `./run dist` builds everything and fills dist/, and the demo runs. Without
# --build it runs from dist/ as it is; with --check-options it only checks
# the arguments (the scripts' test).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dist="$root/dist"
work="$root/build/demo"
mode=run
case "${1:-}" in
    --check-options) mode=check; shift ;;
    --build) mode=build; shift ;;
esac

usage() {
    cat <<'EOF'
Usage: ./run demo [OPTIONS]
Draws a sky chart with the BSC5P plug-in in the reference host (under Wine)
and writes it as a PNG picture.

Options:
  --region NAME        orion (default), ursa-major, cassiopeia, scorpius, crux,
                       pleiades
  --centre RA DEC      chart centre in degrees, instead of a region
  --field DEGREES      field of view across the chart's width, at most 120
  --size WxH           picture size in pixels (default 800x600)
  --date YYYY-MM-DD    chart date, for proper motion (default today)
  --limit-magnitude M  faintest star drawn (default 6.00)
  --label-magnitude M  faintest star labelled at a 36-degree field, 0.75 fainter
                       for each halving of the field (default 3.50)
  --names on|off       proper names in the labels (default on)
  --colours on|off     stars in their B-V colours (default on)
  --out PATH           the PNG file (default build/demo/<region>.png)
  --help               this text
EOF
}

fail() {
    echo "demo: $*" >&2
    exit 1
}

# A wrong command line: exit status 2, as the host and the tools give.
usage_error() {
    echo "demo: $* (see ./run demo --help)" >&2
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
        --region|--field|--size|--date|--limit-magnitude|--label-magnitude|--names|--colours|--out)
            echo 1 ;;
        *) echo 0 ;;
    esac
}
if help_asked values_of "$@"; then usage; exit 0; fi

# Every value checked here as the host checks it, so a mistake is answered
# before anything is built and Wine starts.
host_options=()
colours=on
region=orion
out=""
while [ $# -gt 0 ]; do
    count="$(values_of "$1")"
    [ $# -gt "$count" ] || usage_error "$1 needs $( [ "$count" -eq 2 ] && echo "RA and DEC" || echo "a value")"
    case "$1" in
        --region) check_region "$2"; region="$2" ;;
        --centre) check_centre "$2" "$3"; region="centre" ;;
        --field) check_field "$2" ;;
        --size) check_size "$2" ;;
        --date) check_date "$2" ;;
        --limit-magnitude|--label-magnitude) check_magnitude "$1" "$2" ;;
        --names) check_on_off "$1" "$2" ;;
        --colours) check_on_off "$1" "$2"; colours="$2" ;;
        --out) out="$2" ;;
        *) usage_error "unknown option '$1'" ;;
    esac
    case "$1" in
        --colours|--out) ;;
        *) host_options+=("${@:1:count + 1}") ;;
    esac
    shift $((count + 1))
done
check_chart_shape
[ "$mode" = check ] && exit 0
[ "$mode" = build ] && "$root/run" dist

check_host_files "$dist" "./run demo" "${host_files[@]}"
prepare_host_folder "$dist" "$work" "${host_files[@]}"

[ -n "$out" ] || out="$work/$region.png"
mkdir -p "$(dirname "$out")" || fail "cannot make the folder of $out"
out="$(cd "$(dirname "$out")" && pwd)/$(basename "$out")"

windows_path() { winepath -w "$1" 2>/dev/null || fail "winepath cannot convert $1"; }

# Runs the host in the demo folder; on failure shows what it said and stops.
run_host() {  # locale, arguments...
    local locale="$1" status=0
    shift
    (cd "$work" && LC_ALL="$locale" wine Tavorlin.exe "$@") >"$work/host.out" 2>"$work/host.err" ||
        status=$?
    if [ "$status" -ne 0 ]; then
        cat "$work/host.out" "$work/host.err" >&2
        fail "Tavorlin.exe $* failed with exit code $status"
    fi
}

field() { sed -n "s/^$1: //p" "$work/host.out" | tr -d '\r'; }

echo "Catalogue identity (GetCatalogInfo):"
run_host en_US.UTF-8 --version-text 5.10 about
printf '  English: %s, code %s, version %s, %s stars\n' "$(field name)" "$(field catalogue)" \
    "$(field version)" "$(field stars)"
# A version text ending in R makes the host Russian.
run_host ru_RU.UTF-8 --version-text 5.10R about
printf '  Russian: %s\n' "$(field name)"

echo
echo "Chart:"
# --list-stars: every run and the chart's MJD, which the summary below reads.
run_host en_US.UTF-8 chart --star-colours "$colours" "${host_options[@]}" --list-stars \
    --out "$(windows_path "$out")"
[ -s "$out" ] || fail "the host did not write $out"
[ -z "$(field region)" ] || printf '  region:      %s\n' "$(field region)"
printf '  centre:      RA %s, Dec %s (degrees)\n' $(field centre)
printf '  field:       %s degrees, %s pixels\n' "$(field field)" "$(field size)"
printf '  date:        %s (MJD %s)\n' "$(field date)" "$(field chart-mjd)"
printf '  fonts:       %s\n' "$(field label-fonts)"
printf '  stars shown: %s\n' "$(field stars-shown)"
printf '  runs:        %s reported (first-last):\n' "$(field runs)"
field run | awk '{ printf "%s", ($1 == $2 ? $1 : $1 "-" $2) " " } END { print "" }' |
    fold -s -w 72 | sed 's/^/    /'
echo
echo "PNG: $out"
