#!/usr/bin/env bash
# ./run demo answers --help and wrong options at once, before it installs,
# builds or writes anything: cmake and the package tools are replaced here by
# stand-ins that leave a mark, and no case may leave one.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
shims="$(mktemp -d)"
trap 'rm -rf "$shims"' EXIT
for tool in cmake dpkg-query dpkg apt-get wine; do
    printf '#!/bin/sh\ntouch "%s/used-%s"\nexit 1\n' "$shims" "$tool" >"$shims/$tool"
    chmod +x "$shims/$tool"
done

failures=0
# expected status, text the output must hold, arguments of ./run demo
check() {
    local expected="$1" text="$2" status=0 output
    shift 2
    output="$(PATH="$shims:$PATH" timeout 60 "$root/run" demo "$@" 2>&1)" || status=$?
    if [ "$status" -ne "$expected" ] || ! grep -qF -- "$text" <<<"$output"; then
        echo "FAIL: ./run demo $*: status $status (expected $expected), output:" >&2
        echo "$output" >&2
        failures=$((failures + 1))
    fi
    if ls "$shims"/used-* >/dev/null 2>&1; then
        echo "FAIL: ./run demo $* went on to $(ls "$shims" | sed -n 's/^used-//p')" >&2
        rm -f "$shims"/used-*
        failures=$((failures + 1))
    fi
}

check 0 "Usage: ./run demo" --help
check 0 "Usage: ./run demo" -h
check 0 "Usage: ./run demo" --date 2026-01-01 --help
check 2 "unknown region 'mars'" --region mars
check 2 "--region needs a value" --region
check 2 "unknown option '--bogus'" --bogus
check 2 "--size needs WxH" --size 800
check 2 "--names needs on or off" --names maybe
check 2 "--field needs a number" --field wide
check 2 "--date needs YYYY-MM-DD" --date tomorrow

[ "$failures" -eq 0 ] && echo "demo options: every case answered before anything was built"
exit $((failures > 0))
