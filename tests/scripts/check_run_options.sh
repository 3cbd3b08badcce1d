#!/usr/bin/env bash
# ./run demo and ./run view answer --help (once) and every wrong value at
# once, before they install, build or write anything: cmake and the package
# tools are replaced here by stand-ins that leave a mark, and no case may
# leave one. Values the host takes pass the same checks.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
shims="$(mktemp -d)"
trap 'rm -rf "$shims"' EXIT
for tool in cmake dpkg-query dpkg apt-get wine; do
    printf '#!/bin/sh\ntouch "%s/used-%s"\nexit 1\n' "$shims" "$tool" >"$shims/$tool"
    chmod +x "$shims/$tool"
done

failures=0
report() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# command (demo or view), expected status, text the output must hold,
# arguments of ./run COMMAND
check() {
    local command="$1" expected="$2" text="$3" status=0 output
    shift 3
    output="$(PATH="$shims:$PATH" DISPLAY="${CHECK_DISPLAY-:99}" timeout 60 \
        "$root/run" "$command" "$@" 2>&1)" || status=$?
    if [ "$status" -ne "$expected" ] || ! grep -qF -- "$text" <<<"$output"; then
        report "./run $command $*: status $status (expected $expected), output:"
        echo "$output" >&2
    fi
    local usages
    usages="$(grep -c "^Usage: ./run $command" <<<"$output" || true)"
    if [ "$expected" -eq 0 ] && [ "$usages" -ne 1 ]; then
        report "./run $command $*: the help $usages times"
    fi
    if ls "$shims"/used-* >/dev/null 2>&1; then
        report "./run $command $* went on to $(ls "$shims" | sed -n 's/^used-//p')"
        rm -f "$shims"/used-*
    fi
}

# script, arguments the host takes: they pass the checks
accepts() {
    local script="$1" output
    shift
    output="$(bash "$root/scripts/$script.sh" --check-options "$@" 2>&1)" ||
        report "scripts/$script.sh refuses $*: $output"
}

for command in demo view; do
    check "$command" 0 "Usage: ./run $command" --help
    check "$command" 0 "Usage: ./run $command" -h
    check "$command" 0 "Usage: ./run $command" --date 2026-01-01 --help
    check "$command" 0 "Usage: ./run $command" --field 200 --help
    check "$command" 2 "unknown region 'mars'" --region mars
    check "$command" 2 "--region needs a value" --region
    check "$command" 2 "--centre needs RA and DEC" --centre 10
    check "$command" 2 "unknown option '--bogus'" --bogus
    check "$command" 2 "--size needs WxH" --size 800
    check "$command" 2 "--size needs sides from 16 to 8192 pixels, not 8x600" --size 8x600
    check "$command" 2 "--field needs a number" --field wide
    check "$command" 2 "--field needs degrees above 0 and at most 120, not 200" --field 200
    check "$command" 2 "--field needs degrees above 0 and at most 120, not 0" --field 0
    check "$command" 2 "--date needs YYYY-MM-DD" --date tomorrow
    check "$command" 2 "--date: no such date: 2026-13-45" --date 2026-13-45
    check "$command" 2 "--date: no such date: 2026-02-29" --date 2026-02-29
    check "$command" 2 "--centre needs RA in [0, 360) and Dec in [-90, 90], not 400 0" --centre 400 0
    check "$command" 2 "--centre needs RA in [0, 360) and Dec in [-90, 90], not 10 -91" --centre 10 -91
    check "$command" 2 "--limit-magnitude needs a magnitude from -30 to 30, not 31" \
        --limit-magnitude 31
    check "$command" 2 "--label-magnitude needs a number" --label-magnitude bright
    check "$command" 2 "(see ./run $command --help)" --region orion --field 5 --size x
done
check demo 2 "--names needs on or off" --names maybe
check demo 2 "--colours needs on or off" --colours grey
check demo 2 "degrees across the picture's height; it shows at most 120" --field 100 --size 400x1200
check demo 2 "degrees across the picture's height" --region ursa-major --size 300x900
check view 2 "unknown option '--names'" --names on
# The window needs a display: said before anything is built.
CHECK_DISPLAY="" check view 1 "no X display" --region crux

accepts demo --field 120 --size 1000x1000 --date 2024-02-29 --centre 359.9 -90
accepts demo --region pleiades --limit-magnitude -30 --label-magnitude 30 --names off --colours off
accepts demo --centre 0 90 --field .5 --size 16x200
accepts demo --field 100 --size 1200x400 --out some/where.png
accepts view --russian --region scorpius --field 1e1 --date 0001-01-01 --size 8192x16

[ "$failures" -eq 0 ] && echo "./run demo and ./run view: every case answered before anything was built"
exit $((failures > 0))
