#!/usr/bin/env bash
# Every test of the build folder has a name a person can type back to
# ctest -R: no value dump ("# GetParam() = ..."), no spaces, and no
# parameterised case numbered by its place ("Cases/Clip.Draws/3"), since
# that number changes when a case is added before it: a case's name is
# never digits alone.
set -euo pipefail

build="$1"
names="$(ctest --test-dir "$build" -N | sed -n 's/^ *Test *#[0-9]*: //p')"
[ -n "$names" ] || { echo "no tests listed in $build" >&2; exit 1; }

bad="$(grep -E ' |#|/[0-9]+$' <<<"$names" || true)"
if [ -n "$bad" ]; then
    echo "tests whose names cannot be typed back to ctest -R:" >&2
    echo "$bad" >&2
    exit 1
fi
echo "$(wc -l <<<"$names") test names, each one ctest -R can pick"
