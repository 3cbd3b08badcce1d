# Sourced by demo.sh and view.sh: the chart's values checked as the host
# checks them, so that a mistake is answered before anything is built. The
# limits and the regions are read from the host's own sources, where they
# are written once; tests/wine/test_script_options.py holds the host and
# these checks to the same answers. The caller defines root and
# usage_error() (which exits with status 2).

chart_options_source="$root/host/ChartOptions.cpp"
chart_projection_source="$root/host/ChartProjection.h"

# The value of `constexpr TYPE NAME = VALUE;` in a host source.
host_constant() {  # file, name
    local value
    value="$(sed -n "s/^constexpr [a-z0-9_]* $2 = \([-0-9.]*\);.*/\1/p" "$1")"
    if [ -z "$value" ]; then
        echo "cannot read $2 from $1: the option checks need it" >&2
        exit 1
    fi
    printf '%s\n' "$value"
}

largest_field="$(LC_ALL=C awk -v degrees="$(host_constant "$chart_projection_source" \
    kLargestFieldDeg)" 'BEGIN { print degrees + 0 }')"
smallest_side="$(host_constant "$chart_options_source" kSmallestSidePx)"
largest_side="$(host_constant "$chart_options_source" kLargestSidePx)"
magnitude_bound="$(host_constant "$chart_options_source" kMagnitudeBound)"

# "NAME RA DEC FIELD" for each region of the host's table.
region_table() {
    sed -n '/kRegions\[\] = {/,/^};/s/^ *{"\([a-z-]*\)", *\([-0-9.]*\), *\([-0-9.]*\), *\([-0-9.]*\)},.*/\1 \2 \3 \4/p' \
        "$chart_options_source"
}
[ -n "$(region_table)" ] || { echo "cannot read the regions from $chart_options_source" >&2; exit 1; }

region_names() { region_table | cut -d' ' -f1 | paste -sd' '; }

# True when --help or -h stands where an option goes (not as an option's
# value): the help is then all the answer, whatever else is given.
help_asked() {  # function printing an option's number of values, arguments...
    local values_of="$1" count
    shift
    while [ $# -gt 0 ]; do
        case "$1" in --help|-h) return 0 ;; esac
        count="$("$values_of" "$1")"
        [ $# -gt "$count" ] || return 1
        shift $((count + 1))
    done
    return 1
}

# True when awk finds the condition true of the numbers a, b, c.
numbers_hold() {  # condition, a, [b, [c]]
    LC_ALL=C awk -v a="$2" -v b="${3:-0}" -v c="${4:-0}" "BEGIN { exit !($1) }"
}

chart_number='^[-+]?([0-9]+([.][0-9]*)?|[.][0-9]+)([eE][-+]?[0-9]+)?$'
check_chart_number() {  # option, value
    [[ "$2" =~ $chart_number ]] || usage_error "$1 needs a number, not '$2'"
}

# The chart as the options so far make it; check_chart_shape reads it.
chart_field=""        # --field, if given
chart_region_field="$(region_table | awk '$1 == "orion" { print $4 }')"
chart_width=800
chart_height=600

check_region() {  # name
    local field
    field="$(region_table | awk -v name="$1" '$1 == name { print $4 }')"
    [ -n "$field" ] || usage_error "unknown region '$1'; the regions are: $(region_names)"
    chart_region_field="$field"
}

check_centre() {  # ra, dec
    check_chart_number --centre "$1"
    check_chart_number --centre "$2"
    numbers_hold 'a >= 0 && a < 360 && b >= -90 && b <= 90' "$1" "$2" ||
        usage_error "--centre needs RA in [0, 360) and Dec in [-90, 90], not $1 $2"
}

check_field() {  # degrees
    check_chart_number --field "$1"
    numbers_hold 'a > 0 && a <= b' "$1" "$largest_field" ||
        usage_error "--field needs degrees above 0 and at most $largest_field, not $1"
    chart_field="$1"
}

check_size() {  # WxH
    [[ "$1" =~ ^([0-9]+)x([0-9]+)$ ]] || usage_error "--size needs WxH, not '$1'"
    local width="${BASH_REMATCH[1]}" height="${BASH_REMATCH[2]}"
    numbers_hold 'a >= b && a <= c' "$width" "$smallest_side" "$largest_side" &&
        numbers_hold 'a >= b && a <= c' "$height" "$smallest_side" "$largest_side" ||
        usage_error "--size needs sides from $smallest_side to $largest_side pixels, not $1"
    chart_width="$width"
    chart_height="$height"
}

check_date() {  # YYYY-MM-DD
    [[ "$1" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] || usage_error "--date needs YYYY-MM-DD, not '$1'"
    [ "$(date -u -d "$1" +%Y-%m-%d 2>/dev/null)" = "$1" ] || usage_error "--date: no such date: $1"
}

check_magnitude() {  # option, value
    check_chart_number "$1" "$2"
    numbers_hold 'a >= -b && a <= b' "$2" "$magnitude_bound" ||
        usage_error "$1 needs a magnitude from -$magnitude_bound to $magnitude_bound, not $2"
}

check_on_off() {  # option, value
    case "$2" in on|off) ;; *) usage_error "$1 needs on or off, not '$2'" ;; esac
}

# After every option of a chart: the field across the picture's height
# (stereographic, through the centre) must not pass the largest field
# either. (The sky window's opening size is no chart: its window resizes.)
check_chart_shape() {
    local field="${chart_field:-$chart_region_field}" across
    # 4 atan((h / w) tan(field / 4)), in degrees, as the host's projection
    # has it; empty when it is within the largest field.
    across="$(LC_ALL=C awk -v f="$field" -v w="$chart_width" -v h="$chart_height" \
        -v most="$largest_field" 'BEGIN {
        pi = atan2(0, -1); q = f * pi / 720
        across = 4 * atan2(sin(q) * h / w, cos(q)) * 180 / pi
        if (across > most + 1e-9) printf "%.1f", across }')"
    [ -z "$across" ] ||
        usage_error "the chart spans $across degrees across the picture's height; it shows at most $largest_field (a smaller --field or a wider --size)"
}
