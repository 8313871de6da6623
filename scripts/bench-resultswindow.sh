#!/usr/bin/env bash
# The results window on a school's data: the item analysis of 10 000 runs of
# a 50-question test, each way of counting, and the window from choosing the
# test to its figures painted, each within 1 s (medians after a warm-up):
# first over a store in memory, then, where the build has the results
# store, over an SQLite file and over a PostgreSQL 15 server started for the
# run (scripts/pg-scratch.sh).
#
#   scripts/bench-resultswindow.sh [rounds]    (7 by default)
set -euo pipefail
rounds="${1:-7}"
limit_ms=1000
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/benchlib.sh"

bench_build bench_resultswindow
work="$(mktemp -d)"
server=""
cleanup() {
    [ -n "$server" ] && "$root/scripts/pg-scratch.sh" remove "$server" || true
    rm -rf "$work"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen
# A home of its own: the built-in authoring password, and the store set here.
export HOME="$work/home" XDG_CONFIG_DIRS="$work/xdg" XDG_RUNTIME_DIR="$work/runtime"
unset XDG_CONFIG_HOME XDG_DATA_HOME
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The offscreen platform's one remark about every window, not a finding.
quiet() { "$@" 2> >(grep -v 'propagateSizeHints' >&2); }
status=0
quiet "$build/bench/bench_resultswindow" "$rounds" || status=1

if ! (cd "$root" && cmake --build --preset bench --target bench_resultsstore brinta brinta-results >/dev/null 2>&1); then
    echo "No results store in this build: the window over SQLite and PostgreSQL is not measured." >&2
    exit $status
fi
tool="$build/bench_resultsstore"
show() {
    local ms
    if ms=$(quiet "$tool" show "$rounds"); then :; else status=1; fi
    echo "| window over $1: choose the test to figures painted | ${ms:-failed} | $limit_ms |"
}
echo "| Step | Median (ms) | Limit (ms) |"
echo "|---|---:|---:|"

"$build/brinta" --results-store "$work/results.sqlite" >/dev/null
"$tool" fill >/dev/null
show "an SQLite file"

server=$("$root/scripts/pg-scratch.sh" start)
psql -q -h "$server" -U postgres -c "CREATE DATABASE brinta" postgres
"$build/brinta" --results-setup "postgresql://postgres@/brinta?host=$server" >/dev/null
# The same runs, through psql: a statement per answer would take minutes.
"$tool" sql | psql -q -X -v ON_ERROR_STOP=1 -h "$server" -U postgres brinta
# As a school's server does on its own after such an import.
psql -q -X -h "$server" -U postgres -c "ANALYZE" brinta
# Read as the teacher reads.
"$build/brinta" --results-store "postgresql://brinta_teacher@/brinta?host=$server" >/dev/null
show "PostgreSQL 15 (teacher role)"
echo
[ $status -eq 0 ] || echo "The results window took more than $limit_ms ms over a store." >&2
exit $status
