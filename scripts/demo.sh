#!/usr/bin/env bash
# The demo: the reference host Tavorlin.exe loads BSC5P.dll under Wine, shows
# the catalogue's identity in English and Russian, and has the plug-in draw a
# sky chart (Orion by default) into a PNG picture.
#
# ./run demo first runs this script with --check-options and the user's
# arguments, so --help and mistakes are answered before anything is built;
# then it builds everything, fills dist/ and runs this script with the
# user's arguments. It can also be run on its own once dist/ is there.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dist="$root/dist"
work="$root/build/demo"
check_only=false
if [ "${1:-}" = "--check-options" ]; then
    check_only=true
    shift
fi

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
  --label-magnitude M  faintest star labelled (default 3.50)
  --names on|off       proper names in the labels (default on)
  --colours on|off     stars in their B-V colours (default on)
  --one-bit-device     the host reports a 1-bit device: symbols in one colour
  --out PATH           the PNG file (default build/demo/<region>.png)
  --help               this text
EOF
}

# shellcheck source=host-folder.sh
source "$root/scripts/host-folder.sh"

fail() {
    echo "demo: $*" >&2
    exit 1
}

# A wrong command line: exit status 2, as the host and the tools give.
usage_error() {
    echo "demo: $* (see ./run demo --help)" >&2
    exit 2
}

# The region names, read from the host's own table so they are written once.
region_names() {
    sed -n '/kRegions\[\] = {/,/^};/s/^ *{"\([a-z-]*\)",.*/\1/p' "$root/host/ChartOptions.cpp"
}

number='^[-+]?([0-9]+([.][0-9]*)?|[.][0-9]+)$'
check_number() {  # option value
    [[ "$2" =~ $number ]] || usage_error "$1 needs a number, not '$2'"
}

# The user's options, checked here so a mistake gets a clear message before
# anything is built and Wine starts; the host checks the values in full.
host_options=()
colours=on
region=orion
out=""
need_value() { [ "$2" -ge 2 ] || usage_error "$1 needs a value"; }
while [ $# -gt 0 ]; do
    case "$1" in
        --help|-h) usage; exit 0 ;;
        --region)
            need_value "$1" $#
            names="$(region_names)"
            if [ -n "$names" ] && ! grep -qx -- "$2" <<<"$names"; then
                usage_error "unknown region '$2'; the regions are: $(echo $names)"
            fi
            region="$2"; host_options+=("$1" "$2"); shift 2 ;;
        --centre)
            [ $# -ge 3 ] || usage_error "--centre needs RA and DEC"
            check_number --centre "$2"; check_number --centre "$3"
            region="centre"; host_options+=("$1" "$2" "$3"); shift 3 ;;
        --field|--limit-magnitude|--label-magnitude)
            need_value "$1" $#; check_number "$1" "$2"; host_options+=("$1" "$2"); shift 2 ;;
        --size)
            need_value "$1" $#
            [[ "$2" =~ ^[0-9]+x[0-9]+$ ]] || usage_error "--size needs WxH, not '$2'"
            host_options+=("$1" "$2"); shift 2 ;;
        --date)
            need_value "$1" $#
            [[ "$2" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] || usage_error "--date needs YYYY-MM-DD, not '$2'"
            host_options+=("$1" "$2"); shift 2 ;;
        --names)
            need_value "$1" $#
            case "$2" in on|off) ;; *) usage_error "--names needs on or off, not '$2'" ;; esac
            host_options+=("$1" "$2"); shift 2 ;;
        --colours)
            need_value "$1" $#
            case "$2" in on|off) colours="$2" ;; *) usage_error "--colours needs on or off, not '$2'" ;; esac
            shift 2 ;;
        --one-bit-device) host_options+=("$1"); shift ;;
        --out) need_value "$1" $#; out="$2"; shift 2 ;;
        *) usage_error "unknown option '$1'" ;;
    esac
done
"$check_only" && exit 0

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
