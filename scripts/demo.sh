#!/usr/bin/env bash
# The demo: the reference host Tavorlin.exe loads BSC5P.dll under Wine, shows
# the catalogue's identity in English and Russian, and has the plug-in draw a
# sky chart (Orion by default) into a PNG picture.
#
# ./run demo builds everything, fills dist/ and then runs this script with the
# user's arguments; it can also be run on its own once dist/ is there.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dist="$root/dist"
work="$root/build/demo"
star_names="$root/../shared/data/star-names/IAU-CSN.txt"

usage() {
    cat <<'EOF'
Usage: ./run demo [OPTIONS]
Draws a sky chart with the BSC5P plug-in in the reference host (under Wine)
and writes it as a PNG picture.

Options:
  --region NAME        orion (default), ursa-major, cassiopeia, scorpius, crux,
                       pleiades
  --centre RA DEC      chart centre in degrees, instead of a region
  --field DEGREES      field of view across the chart's width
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

fail() {
    echo "demo: $*" >&2
    exit 1
}

# The user's options, checked here so a mistake gets a clear message before
# Wine starts; the host checks the values themselves.
host_options=()
colours=on
region=orion
out=""
need_value() { [ "$2" -ge 2 ] || fail "$1 needs a value (see ./run demo --help)"; }
while [ $# -gt 0 ]; do
    case "$1" in
        --help|-h) usage; exit 0 ;;
        --region) need_value "$1" $#; region="$2"; host_options+=("$1" "$2"); shift 2 ;;
        --centre)
            [ $# -ge 3 ] || fail "--centre needs RA and DEC (see ./run demo --help)"
            region="centre"; host_options+=("$1" "$2" "$3"); shift 3 ;;
        --field|--size|--date|--limit-magnitude|--label-magnitude|--names)
            need_value "$1" $#; host_options+=("$1" "$2"); shift 2 ;;
        --colours)
            need_value "$1" $#
            case "$2" in on|off) colours="$2" ;; *) fail "--colours needs on or off" ;; esac
            shift 2 ;;
        --one-bit-device) host_options+=("$1"); shift ;;
        --out) need_value "$1" $#; out="$2"; shift 2 ;;
        *) fail "unknown option $1 (see ./run demo --help)" ;;
    esac
done

for file in BSC5P.dll Tavorlin.exe STARSA.DAT STARSB.DAT; do
    [ -f "$dist/$file" ] || fail "missing $dist/$file (./run demo makes it)"
done
[ -f "$star_names" ] || fail "missing the star names file $star_names"
command -v wine >/dev/null || fail "wine is not installed (scripts/bootstrap.sh installs it)"

export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export WINEPREFIX="${WINEPREFIX:-$root/build/windows/wineprefix}"

# The prefix: the test harness makes and marks it when it is the build's own;
# any other prefix is made with wineboot.
if [ "$WINEPREFIX" = "$root/build/windows/wineprefix" ]; then
    BSC5P_BUILD_DIR="$root/build/windows" python3 "$root/tests/wine/harness.py" --init-prefix \
        >/dev/null || fail "cannot make the Wine prefix $WINEPREFIX"
elif [ ! -f "$WINEPREFIX/system.reg" ]; then
    { wineboot -i && wineserver -w; } >/dev/null 2>&1 || fail "cannot make the Wine prefix $WINEPREFIX"
fi

mkdir -p "$work"
for file in BSC5P.dll Tavorlin.exe STARSA.DAT STARSB.DAT; do cp "$dist/$file" "$work/"; done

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
run_host en_US.UTF-8 --version-text 5.10 identity
printf '  English: %s, code %s, version %s\n' "$(field display-name)" "$(field code)" \
    "$(field version)"
# The Russian texts come out in code page 1251; the host adds a UTF-8 copy.
run_host ru_RU.UTF-8 --version-text 5.10R identity
printf '  Russian: %s\n' "$(field display-name-utf8)"

echo
echo "Chart:"
run_host en_US.UTF-8 --star-names "$(windows_path "$star_names")" --star-colours "$colours" \
    "${host_options[@]}" --out "$(windows_path "$out")" chart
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
